import QtQuick
import Zintu.Core
import Zintu.Legacy

ChaptersListMenuBase {
    id: root

    readonly property bool isEmpty: rows.children.length === 0

    signal backPressed

    anchors.fill: parent
    grid: rows
    chapterListItem: ChapterListItem {
        width: rows.width
        onSelected: root.StartReadingFromIndex(index)
    }

    Ease on opacity { running: root.visible; from: 0; to: 1 }

    Backdrop { color: Theme.glass }
    TopBar {
        id: bar
        title: root.bookName
        onBack: root.backPressed()
    }
    Scroller {
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: rows.height + Theme.margin

        Column {
            id: rows
            x: Theme.margin
            y: Theme.gap
            width: root.width - 2 * x
            spacing: Theme.gap
        }
    }
    EmptyState {
        anchors.centerIn: parent
        width: parent.width
        visible: root.isEmpty
        iconName: "library_books"
        title: "No chapters yet"
    }
}
