import QtQuick
import Zintu.Community
import Zintu.Core

// A user's followers and those they follow, one list at a time.
Column {
    id: lists

    readonly property alias followers: followers
    readonly property alias following: following
    property bool showsFollowers: true

    signal userSelected(string userID)

    width: parent.width
    spacing: Theme.gapSmall

    FollowerCounter {
        id: followersCounter
        list: followers
        prefix: "Followers"
    }
    FollowerCounter {
        id: followingCounter
        list: following
        prefix: "Following"
    }
    Row {
        x: Theme.margin
        spacing: Theme.gap

        ChipTab {
            on: lists.showsFollowers
            text: followersCounter.counterText
            onClicked: lists.showsFollowers = true
        }
        ChipTab {
            on: !lists.showsFollowers
            text: followingCounter.counterText
            onClicked: lists.showsFollowers = false
        }
    }
    FollowListViewer {
        id: followers
        visible: lists.showsFollowers
        emptyTitle: "No followers yet"
        onUserSelected: userID => lists.userSelected(userID)
    }
    FollowListViewer {
        id: following
        visible: !lists.showsFollowers
        emptyTitle: "Not following anyone yet"
        onUserSelected: userID => lists.userSelected(userID)
    }
}
