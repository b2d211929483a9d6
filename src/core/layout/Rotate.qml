import QtQuick

// Turns about its vertical axis, by 100 degrees a second, while it is shown.
Item {
    id: root

    property real angle

    transform: Rotation {
        origin { x: root.width / 2; y: root.height / 2 }
        axis { x: 0; y: 1; z: 0 }

        NumberAnimation on angle {
            running: root.visible
            from: root.angle
            to: root.angle + 360
            duration: 3600
            loops: Animation.Infinite
        }
    }
}
