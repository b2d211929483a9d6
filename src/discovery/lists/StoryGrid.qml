import QtQuick
import Zintu.Core
import Zintu.Discovery

// Stories in rows of posters, as tall as they need. Give it a width, and put it in a Scroller.
StoryListViewer {
    id: root

    property alias columns: grid.columns
    readonly property real cellWidth: (grid.width + grid.spacing) / grid.columns - grid.spacing

    implicitHeight: grid.y + grid.height
    parentContent: grid
    storyItemPrefab: StoryCard {
        id: card
        width: root.cellWidth
        onClicked: card.OnSelectStory()
    }

    ListTitle {
        id: title
        markup: root.titleText
    }
    Grid {
        id: grid
        x: Theme.margin
        y: title.room
        width: root.width - 2 * x
        columns: 3
        spacing: Theme.gap
    }
}
