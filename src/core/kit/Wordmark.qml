import QtQuick
import Zintu.Core

// The app's name, beside a speech bubble with its three dots.
Row {
    id: mark

    property int size: Theme.displaySize

    spacing: size * 0.28

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: mark.size * 1.15
        height: mark.size * 0.95
        radius: height * 0.42
        color: Theme.accent

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.radius * 1.2
            height: width
            radius: width / 6
            color: Theme.accent
        }
        Row {
            anchors.centerIn: parent
            spacing: mark.size * 0.09

            Repeater {
                model: 3
                Rectangle { width: mark.size * 0.15; height: width; radius: width / 2; color: Theme.background }
            }
        }
    }
    Heading {
        text: "Zintu"
        font.pixelSize: mark.size
        font.weight: Font.ExtraBold
        font.letterSpacing: -mark.size / 40
    }
}
