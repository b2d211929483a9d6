import QtQuick
import Zintu.Core
import Zintu.Discovery

// Stories one below the other, each with its description. Give it a width.
StoryListViewer {
    id: root

    implicitHeight: column.y + column.height
    parentContent: column
    storyItemPrefab: StoryRow {
        id: card
        width: column.width
        onClicked: card.OnSelectStory()
        onContinueClicked: card.OnContinue()
    }

    ListTitle {
        id: title
        markup: root.titleText
    }
    Column {
        id: column
        x: Theme.margin
        y: title.room
        width: root.width - 2 * x
        spacing: Theme.gapLarge
    }
}
