import QtQuick
import Zintu.Core

// A chip that is one of a row of tabs, each of which shows a view in place of the others: heard as a tab, selected while
// it is `on`. Qt Quick would have a button heard as a plain one, so the tab speaks for its chip.
Item {
    id: tab

    property alias text: chip.text
    property alias on: chip.on

    signal clicked

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selectable: true
    Accessible.selected: on

    Chip {
        id: chip
        anchors.fill: parent
        toggles: false
        lit: on
        onClicked: tab.clicked()
        Accessible.ignored: true
    }
}
