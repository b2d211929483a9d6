import QtQuick
import QtQuick.Layouts
import Zintu.Core

// One tool in the list: its name, what it does, and its children in a ColumnLayout below them.
Rectangle {
    property alias title: heading.text
    property alias detail: caption.text
    default property alias content: column.data

    width: parent.width
    height: column.height + 2 * column.y
    radius: Theme.radius
    color: Theme.surface

    ColumnLayout {
        id: column
        x: Theme.gapLarge
        y: x
        width: parent.width - 2 * x
        spacing: Theme.gap

        Heading {
            id: heading
            Layout.fillWidth: true
        }
        Caption {
            id: caption
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gapSmall
        }
    }
}
