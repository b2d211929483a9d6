import QtQuick
import Zintu.App
import Zintu.Community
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
            onOwnFeedRequested: { tabBar.ProfilePress(); profile.ShowActivityFeed() }
            onFeedRequested: userID => pages.otherProfile.ShowActivityFeed(userID)
        }
        ProfileMenu {
            id: profile
            profileEditMenu: profileEditor
            waitingScreen: waitingCover
            onHomeRequested: tabBar.HomePress()
            onLogInRequested: screens.Login()
            onAccountDeleted: screens.Logout()
            onUserSelected: userID => pages.otherProfile.LoadUserData(userID)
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

    StoryPages {
        id: pages
        profileMenu: profile
        onFollowChanged: profile.LoadUserData()
    }
    ProfileEditMenu {
        id: profileEditor
        profileMenu: profile
        categoryMenu: genrePicker
    }
    GenrePicker {
        id: genrePicker
        anchors.fill: parent
        visible: false
        onHomeRequested: tabBar.HomePress()
    }
    BusyCover {
        id: waitingCover
        visible: false
    }
}
