import QtQuick
import Zintu.Community
import Zintu.Core

// The top of a profile: the two pictures, the name and the bio. Its children are the buttons beside the picture.
Item {
    id: header

    property alias name: nameLabel.text
    property alias bio: bioLabel.text
    readonly property alias photo: photo
    readonly property alias background: background
    readonly property real pictureTop: ring.y // Where the picture rises over the background.
    default property alias actions: actionRow.data

    width: parent.width
    implicitHeight: about.y + about.height + Theme.gap

    ProfilePicture {
        id: photo
        field: "profile"
        viewer: portrait
    }
    ProfilePicture {
        id: background
        field: "profile_bg"
        viewer: banner
    }

    Rectangle {
        anchors.fill: banner
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(Theme.accent, 0.55) }
            GradientStop { position: 1; color: Theme.accentSoft }
        }
    }
    ImageViewer {
        id: banner
        width: parent.width
        height: 460
        isDisableIfFail: true
    }
    Shade {
        anchors { fill: banner; topMargin: banner.height / 3; bottomMargin: -Theme.hairline }
    }
    // Drawn before the picture and the buttons beside it, so that a profile opens on whose it is.
    Column {
        id: about
        x: Theme.margin
        y: ring.y + ring.height + Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gapSmall

        Heading {
            id: nameLabel
            width: parent.width
            font.pixelSize: Theme.titleSize
            maximumLineCount: 2
        }
        Label {
            id: bioLabel
            width: parent.width
            visible: text !== ""
            color: Theme.textSecondary
            lineHeight: 1.15
        }
    }
    Rectangle {
        id: ring
        x: Theme.margin - Theme.gapSmall
        y: banner.height - height * 0.6
        width: 280
        height: width
        radius: width / 2
        color: Theme.background

        UserPicture {
            id: portrait
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapSmall
            Accessible.name: "Profile picture"
        }
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: Theme.margin; bottom: ring.bottom; bottomMargin: Theme.gapSmall }
        spacing: Theme.gap
    }
}
