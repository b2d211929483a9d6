import QtQuick
import Zintu.Core
import Zintu.Legacy

// A picture among the lines: as wide as the screen, and as tall as its shape asks.
MediaView {
    height: width / (hasImage ? aspectRatio : 16 / 9)

    Rectangle {
        anchors.fill: parent
        visible: !parent.hasImage
        color: Theme.surface

        Icon {
            anchors.centerIn: parent
            name: "image"
            color: Theme.textMuted
        }
    }
}
