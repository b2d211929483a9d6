import QtQuick
import Zintu.Core
import Zintu.Reader

// A character's message: a bubble in their colour beside their avatar, on the left or on the right.
BlockViewer {
    id: root

    property bool isRight: false
    // In a text scene the portrait stands in for the avatar.
    readonly property real indent: isInTextScene ? Theme.margin : Theme.gapLarge + avatar.width + Theme.gapSmall

    bubbleResizer: bubble
    avatarImage: avatar

    AvatarViewer {
        id: avatar
        x: root.isRight ? root.width - width - Theme.gapLarge : Theme.gapLarge
        y: root.implicitHeight - height
        color: root.bubbleColor
    }
    BubbleResizer {
        id: bubble
        x: root.isRight ? root.width - width - root.indent : root.indent
        view: root
        maxWidth: root.indent + Theme.touchTarget
        nameHeight: root.showsName ? name.height : 0
        nameWidth: root.showsName ? name.implicitWidth : 0
        color: root.bubbleColor
        text.color: root.isBubbleLight ? Theme.ink : Theme.text
        transformOrigin: root.isRight ? Item.BottomRight : Item.BottomLeft

        // The corner that points at the speaker.
        Rectangle {
            x: root.isRight ? bubble.width - width : 0
            y: bubble.height - height
            z: -1
            width: bubble.radius
            height: width
            radius: Theme.gapSmall
            color: bubble.color
        }
        Label {
            id: name
            x: bubble.inset
            y: Theme.gap
            width: bubble.text.width
            visible: root.showsName
            text: root.character
            // The line is heard with it.
            Accessible.ignored: true
            color: Qt.alpha(bubble.text.color, 0.75)
            font.pixelSize: Math.max(Theme.smallSize - 4, Math.round(root.fontSize * 0.62))
            font.weight: Font.DemiBold
            wrapMode: Text.NoWrap
        }
    }
}
