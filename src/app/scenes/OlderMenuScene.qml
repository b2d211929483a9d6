import QtQuick
import Zintu.Accounts
import Zintu.App
import Zintu.Community
import Zintu.Core
import Zintu.Legacy

// The menu as it was first laid out.
AppScene {
    FirebaseAuthManager {}
    RememberedUser { onKnown: { tabBar.visible = true; tabBar.OnSelected(0); Telling.MoveInto(home.titleItem) } }

    Item {
        anchors { fill: parent; bottomMargin: tabBar.height }

        HomeMenu {
            id: home
            anchors.fill: parent
            visible: false
        }
        ExploreMenu {
            id: explore
            anchors.fill: parent
            visible: false
        }
        StoriesGrid {
            id: topStories
            anchors.fill: parent
            visible: false
        }
    }
    Tabs {
        id: tabBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.barHeight
        visible: false
        containers: [home, explore, topStories]

        Tab { objectName: "Home" }
        Tab { objectName: "Explore" }
        Tab { objectName: "Top" }
    }
    StoryPages { cover.onClosed: home.ResetLayouts() }
}
