import QtQuick
import Zintu.Core

// Turns while it is shown.
Item {
    id: spinner

    property color color: Theme.accent

    implicitWidth: 96
    implicitHeight: 96

    Repeater {
        model: 8

        Item {
            required property int index

            anchors.fill: parent
            rotation: index * 45
            opacity: (index + 1) / 8

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: spinner.width / 5.5
                height: width
                radius: width / 2
                color: spinner.color
                antialiasing: true
            }
        }
    }

    NumberAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: Theme.spin
        loops: Animation.Infinite
    }

    Accessible.role: Accessible.Indicator
    Accessible.name: "Loading"
}
