import QtQuick
import Zintu.Core
import Zintu.Discovery

// A titled row of stories on a profile, with a line that stands in while it has none.
Column {
    property alias title: heading.text
    property alias emptyText: note.text
    property alias emptyIcon: noteIcon.name
    readonly property alias list: shelf

    width: parent.width
    topPadding: Theme.gapLarge
    bottomPadding: Theme.gap
    spacing: Theme.gap

    Heading {
        id: heading
        x: Theme.margin
    }
    StoryShelf {
        id: shelf
        width: parent.width
        visible: count > 0
    }
    // A compact empty state: a shelf of nothing should not take the height of one.
    Rectangle {
        x: Theme.margin
        width: parent.width - 2 * x
        height: Math.max(Theme.touchTarget, note.implicitHeight) + 2 * Theme.gap
        visible: shelf.count === 0 && shelf.isFilled
        radius: Theme.radius
        color: Theme.surface

        Icon {
            id: noteIcon
            x: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.iconSize
            color: Theme.textMuted
            visible: name !== ""
        }
        Caption {
            id: note
            x: noteIcon.visible ? noteIcon.x + noteIcon.width + Theme.gap : Theme.gapLarge
            width: parent.width - x - Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
