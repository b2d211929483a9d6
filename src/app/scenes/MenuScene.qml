import QtQuick
import Zintu.App
import Zintu.Core

AppScene {
    startsCovered: true

    ScreensHandler {
        id: screens
        screenMenu: tabBar
        categoryMenu: genrePicker
        homeExploreMenu: home
        profileMenu: profile
        settingsMenu: settings
    }

    Item {
        anchors { fill: parent; bottomMargin: tabBar.height }

        Item {
            id: home
            anchors.fill: parent
            visible: false
        }
        Item {
            id: profile
            anchors.fill: parent
            visible: false
        }
        SettingsMenu {
            id: settings
            anchors.fill: parent
            visible: false
            onLogInRequested: screens.Login()
            onLogOutRequested: screens.Logout()
        }
    }
    ScreenMenu {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: false
        screensHandler: screens
    }

    Item {
        id: genrePicker
        anchors.fill: parent
        visible: false
    }
}
