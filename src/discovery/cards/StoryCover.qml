import QtQuick
import Zintu.Core
import Zintu.Discovery

// The picture of a card, with its unread badge and its fill bar.
Item {
    id: cover

    required property StoryItemBase card
    property alias radius: picture.radius
    property bool showsBadge: true

    ImageViewer {
        id: picture
        anchors.fill: parent
        radius: Theme.radiusSmall
        source: cover.card.thumbnail
    }
    Rectangle {
        anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall + cover.radius / 8 }
        width: Math.max(height, unread.width + Theme.gap)
        height: Theme.badgeSize
        radius: height / 2
        color: Theme.accent
        visible: cover.showsBadge && unread.text !== ""

        Label {
            id: unread
            anchors.centerIn: parent
            text: cover.card.notificationText
            color: Theme.textOnAccent
            font { pixelSize: Theme.smallSize; bold: true }
            Accessible.name: text + " unread"
        }
    }
    ProgressBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: cover.radius; bottomMargin: cover.radius / 2 }
        height: Theme.markerHeight
        visible: value > 0
        value: cover.card.progressImage
    }
}
