import QtQuick
import Zintu.Community
import Zintu.Core

OtherUserProfileMenuBase {
    id: root

    anchors.fill: parent
    visible: false
    page: profile

    ProfilePage {
        id: profile
        visible: !root.loadingScreen
        onBack: root.Back()
        onUserSelected: userID => root.LoadUserData(userID)

        actions: Button {
            width: 320
            height: Theme.touchTarget
            visible: root.canFollow
            kind: root.isFollowing ? Button.Secondary : Button.Primary
            text: root.followButtonText
            onClicked: root.OnFollowPress()
            // Without the sign drawn before it.
            Accessible.name: !root.isDone ? text : root.isFollowing ? "Unfollow" : "Follow"
        }
    }
    Backdrop {
        visible: root.loadingScreen

        TopBar { onBack: root.Back() }
        Spinner {
            anchors.centerIn: parent
            visible: !root.hasFailed
        }
        LoadFailure {
            anchors.centerIn: parent
            width: parent.width
            visible: root.hasFailed
            onRetried: root.Reload()
        }
    }
}
