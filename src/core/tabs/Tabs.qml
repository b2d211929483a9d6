import QtQuick
import QtQuick.Layouts
import Zintu.Core

TabsBase {
    default property alias content: row.data

    implicitHeight: Theme.controlHeight

    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: 0
    }
}
