import QtQuick
import Zintu.Core
import Zintu.Discovery

// A titled row of stories on a profile, with a line that stands in while it has none.
Column {
    property alias title: heading.text
    property alias emptyText: note.text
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
    Caption {
        id: note
        x: Theme.margin
        width: parent.width - 2 * x
        visible: shelf.count === 0
        padding: Theme.gapLarge

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: Theme.radius
            color: Theme.surface
        }
    }
}
