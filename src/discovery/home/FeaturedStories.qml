import QtQuick
import Zintu.Core
import Zintu.Discovery

// The shop window: a stack of large covers, and below it a strip of posters that choose the one in front.
Item {
    id: featured

    readonly property alias covers: stack
    readonly property alias strip: shelf

    signal featureRequested(string storyID)

    onFeatureRequested: stack.stackLayout.ResetLayout()

    StoryShelf {
        id: shelf
        anchors { top: stack.bottom; topMargin: Theme.margin }
        width: featured.width
        isPersonalized: true
        storyItemPrefab: StoryItem {
            id: card

            readonly property bool isFeatured: card.StoryID === stack.frontStoryID

            width: 208
            height: width * 3 / 2 + Theme.gap
            onFeatureRequested: storyID => featured.featureRequested(storyID)

            Pressable {
                anchors.fill: parent
                text: card.nameText
                onClicked: card.OnSelectStoryFromHomeExplore()

                StoryCover {
                    anchors { fill: parent; bottomMargin: Theme.gap }
                    card: card
                    showsBadge: false
                }
            }
            Rectangle {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: card.isFeatured ? card.width / 3 : 0
                height: Theme.markerHeight
                radius: height / 2
                color: Theme.accent

                Behavior on width { Ease {} }
            }
        }
    }
    StoryStack {
        id: stack
        y: Theme.gap
        width: featured.width
        // Opening a story reorders the strip, and its cover should still be in front on the way back.
        onPicked: storyID => featured.featureRequested(storyID)
    }
}
