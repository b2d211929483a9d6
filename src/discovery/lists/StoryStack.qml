import QtQuick
import Zintu.Core
import Zintu.Discovery

// Stories as a stack of large covers to swipe through. Give it a width.
StoryListViewer {
    id: root

    property string frontStoryID
    readonly property alias stackLayout: stack

    signal picked(string storyID)

    implicitHeight: swiper.y + swiper.height
    parentContent: stack
    storyItemPrefab: StackedStoryCard {
        id: card
        width: stack.width
        onClicked: { root.picked(card.StoryID); card.OnSelectStory() }
        onContinueClicked: card.OnContinue()
        onIsInFrontChanged: if (isInFront) root.frontStoryID = card.StoryID
    }

    ListTitle {
        id: title
        markup: root.titleText
    }
    ScrollRectStack {
        id: swiper
        y: title.room
        width: root.width
        height: stack.height
        stackLayout: stack

        StackLayout {
            id: stack
            anchors.horizontalCenter: parent.horizontalCenter
            width: 840
            height: width * 5 / 4
            spacing: 74
            scaleMultiplyer: 0.09
        }
    }
}
