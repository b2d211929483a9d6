import QtQuick
import QtQuick.Layouts
import Zintu.Core

// A titled card of settings, with its children in a ColumnLayout.
ColumnLayout {
    property alias title: caption.text
    default property alias content: rows.data

    spacing: Theme.gap

    Caption {
        id: caption
        Layout.leftMargin: Theme.gapSmall
        font.weight: Font.DemiBold
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: rows.implicitHeight + 2 * rows.y
        radius: Theme.radius
        color: Theme.surface

        ColumnLayout {
            id: rows
            x: Theme.gapLarge
            y: Theme.gapSmall
            width: parent.width - 2 * x
            spacing: 0
        }
    }
}
