import QtQuick
import Zintu.Community
import Zintu.Core
import Zintu.Reader

// The bubble lifts out of the conversation, to where the reactions fit above it and the actions below.
BlockActionsBase {
    id: root

    property var icons: ({})
    property real opened
    readonly property Item bubble: (tempBlock as BlockViewer)?.bubbleResizer ?? null
    readonly property real highestY: Theme.margin + reactions.height + Theme.gap
    readonly property real room: height - highestY - menu.height - Theme.sectionGap
    readonly property real panelWidth: reactions.width
    // The panels line up with the bubble's edge on the speaker's side, and are centred for narration.
    readonly property real panelX: [bubble?.x ?? 0, (width - panelWidth) / 2, (bubble?.x ?? 0) + (bubble?.width ?? 0) - panelWidth][blockSide]

    anchors.fill: parent
    visible: false
    blockParent: holder
    commentsScreen: comments

    Ease on opened { running: root.visible; from: 0; to: 1 }

    Item {
        anchors.fill: parent
        visible: !comments.visible

        Backdrop {
            color: Qt.alpha(Theme.background, 0.9 * root.opened)
            onClicked: root.Hide()

            Accessible.role: Accessible.Button
            Accessible.name: "Close"
        }
        Item {
            id: holder

            readonly property real shownHeight: height * scale
            readonly property real restY: Math.max(root.highestY, Math.min(root.blockY, root.highestY + root.room - shownHeight))

            y: root.blockY + (restY - root.blockY) * root.opened
            width: root.width
            height: root.tempBlock?.height ?? 0
            scale: Math.min(1, root.room / Math.max(1, height))
            transformOrigin: Item.Top
        }
        Rectangle {
            id: menu
            x: root.panelX
            y: holder.y + holder.shownHeight + 15
            width: root.panelWidth
            height: actions.height
            radius: Theme.radius
            color: Theme.raised
            opacity: root.opened

            Column {
                id: actions
                width: parent.width

                BlockAction { markup: root.commentsCountText; iconName: "chat_bubble_outline"; onClicked: root.OnCommentPress() }
                Divider { width: parent.width; color: Theme.outline }
                BlockAction { markup: "Share"; iconName: "share"; onClicked: root.Share() }
            }
        }
        Rectangle {
            id: reactions
            x: root.panelX
            y: holder.y + (root.bubble?.y ?? 0) - height - 15
            width: toggles.width
            height: toggles.height
            radius: height / 2
            color: Theme.raised
            opacity: root.opened
            scale: 0.8 + 0.2 * root.opened

            Row {
                id: toggles
                padding: Theme.gapSmall

                Repeater {
                    model: ["heart", "like", "dislike", "laugh", "nice"]

                    ReactionToggle {
                        required property string modelData

                        text: modelData
                        emoji: root.icons[modelData] ?? ""
                        on: root.chosenReaction === modelData
                        onClicked: root.OnReaction(modelData)
                    }
                }
            }
        }
    }
    CommentsScreen { id: comments }
}
