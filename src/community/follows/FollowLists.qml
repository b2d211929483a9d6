import QtQuick
import Zintu.Community
import Zintu.Core

// A user's followers and those they follow, one list at a time.
Column {
    id: lists

    readonly property alias followers: followers
    readonly property alias following: following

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

        Chip {
            id: followersChip
            autoExclusive: true
            checked: true
            text: followersCounter.counterText
        }
        Chip {
            autoExclusive: true
            text: followingCounter.counterText
        }
    }
    FollowListViewer {
        id: followers
        visible: followersChip.checked
        emptyTitle: "No followers yet"
        onUserSelected: userID => lists.userSelected(userID)
    }
    FollowListViewer {
        id: following
        visible: !followersChip.checked
        emptyTitle: "Not following anyone yet"
        onUserSelected: userID => lists.userSelected(userID)
    }
}
