import QtQuick
import Zintu.App
import Zintu.Core
import Zintu.Discovery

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

        HomeExploreMenu {
            id: home
            anchors.fill: parent
            visible: false
            onOwnFeedRequested: tabBar.ProfilePress()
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
        }
    }
    ScreenMenu {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: false
        screensHandler: screens
    }

    StoryCoverMenu { id: storyCover }
    GenrePicker {
        id: genrePicker
        anchors.fill: parent
        visible: false
        onHomeRequested: tabBar.HomePress()
    }
}
