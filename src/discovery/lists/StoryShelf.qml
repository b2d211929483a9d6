import QtQuick
import Zintu.Core
import Zintu.Discovery

// Stories in one row that scrolls sideways. Give it a width.
StoryListViewer {
    id: root

    implicitHeight: shelf.y + shelf.height
    parentContent: shelf.row
    storyItemPrefab: StoryCard {
        id: card
        onClicked: card.OnSelectStory()
    }

    ListTitle {
        id: title
        markup: root.titleText
    }
    SideScroller {
        id: shelf
        y: title.room
        width: root.width
    }
}
