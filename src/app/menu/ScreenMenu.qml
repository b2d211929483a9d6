import QtQuick
import Zintu.App
import Zintu.Core
import Zintu.Runtime

ScreenMenuBase {
    id: root

    component Tab: Item {
        id: tab

        property alias text: button.text
        property string iconName
        property bool isSelected
        readonly property color color: isSelected ? Theme.text : Theme.textInactive

        signal clicked

        width: parent.width / 4
        height: parent.height
        // Qt Quick Controls would have its button heard as a plain button, so the tab speaks for it.
        Accessible.role: Accessible.PageTab
        Accessible.name: text
        Accessible.selectable: true
        Accessible.selected: isSelected

        Pressable {
            id: button
            anchors.fill: parent
            onClicked: tab.clicked()
            Accessible.ignored: true
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gapSmall / 2

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: tab.iconName
                color: tab.color
            }
            Label {
                text: tab.text
                color: tab.color
                font.pixelSize: Theme.smallSize
                font.weight: Font.Medium
                Accessible.ignored: true
            }
        }
    }

    implicitHeight: Theme.barHeight

    Backdrop { color: Theme.surface; ScreenReader.covers: false }
    Row {
        anchors.fill: parent

        Tab {
            text: "Home"
            iconName: "home"
            isSelected: root.selectedTab === ScreenMenuBase.Home
            onClicked: root.HomePress()
        }
        Tab {
            text: "Explore"
            iconName: "explore"
            isSelected: root.selectedTab === ScreenMenuBase.Explore
            onClicked: root.ExplorePress()
        }
        Tab {
            text: "Profile"
            iconName: "person"
            isSelected: root.selectedTab === ScreenMenuBase.Profile
            onClicked: root.ProfilePress()
        }
        Tab {
            text: "Settings"
            iconName: "settings"
            isSelected: root.selectedTab === ScreenMenuBase.Settings
            onClicked: root.SettingsPress()
        }
    }
}
