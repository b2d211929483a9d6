import QtQuick
import Zintu.Core
import Zintu.Reader

AvatarViewerBase {
    id: root

    width: Theme.avatarSize
    height: width
    radius: width / 2

    Ease on opacity { running: root.isFadingOut; from: 1; to: 0 }

    Rectangle {
        anchors.fill: parent
        visible: !root.hasImage
        radius: root.radius
        color: root.color

        // The initial, or a figure for a speaker who has no picture.
        Text {
            anchors.centerIn: parent
            text: root.text || "person"
            textFormat: Text.PlainText
            color: Theme.text
            font.family: root.text ? Theme.fontFamily : Theme.iconFamily
            font.pixelSize: root.width / 2
        }
    }
}
