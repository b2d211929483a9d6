import QtQuick
import Zintu.Core
import Zintu.Discovery

// A titled row of chips, of which any number can be on.
CategoryMenu {
    id: root

    property alias title: heading.text
    property bool isOpen: true
    property string found // What the chips that are on found, as a screen reader hears it after the name of each.

    implicitHeight: chips.y + chips.height
    isExploreScreen: true
    parentContent: chips.row
    categoryItemPrefab: CategoryItem {
        id: item
        implicitWidth: chip.width
        implicitHeight: chip.height

        Chip {
            id: chip
            enabled: root.isInteractable
            text: item.nameText
            on: item.isOn
            onClicked: item.Toggle()
            Accessible.description: item.isOn ? root.found : ""
        }
    }

    Caption {
        id: heading
        visible: root.isOpen
        x: Theme.margin
        y: Theme.gap
        font.weight: Font.DemiBold
    }
    SideScroller {
        id: chips
        visible: root.isOpen
        y: heading.y + Theme.headingSize
        width: root.width
    }
}
