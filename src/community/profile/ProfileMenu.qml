import QtQuick
import Zintu.Community
import Zintu.Core

ProfileMenuBase {
    id: root

    anchors.fill: parent
    visible: false
    page: profile

    ProfilePage {
        id: profile
        isOwn: true
        onBack: root.Back()
        onUserSelected: userID => root.userSelected(userID)

        bannerActions: IconButton {
            text: "Change background"
            iconName: "photo_camera"
            iconSize: Theme.headingSize
            fill: Theme.glass
            onClicked: root.ChangeBackground()
        }

        actions: [
            Button {
                height: Theme.touchTarget
                kind: Button.Secondary
                text: "Edit profile"
                onClicked: root.OnEditPress()
            },
            Button {
                height: Theme.touchTarget
                visible: !root.isSignedIn
                text: "Log in"
                onClicked: root.logInRequested()
            }
        ]

        footer: Button {
            x: (root.width - width) / 2
            visible: root.isSignedIn
            kind: Button.Quiet
            textColor: Theme.danger
            text: "Delete Account"
            onClicked: root.DeleteAccount()
        }
    }
}
