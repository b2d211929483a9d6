import QtQuick
import Zintu.Core

// A thin bar, filled from 0 to 1.
Rectangle {
    id: bar

    property real value
    property color fillColor: Theme.accent

    implicitHeight: 12
    radius: height / 2
    color: Theme.outline

    Rectangle {
        width: bar.width * Math.max(0, Math.min(1, bar.value))
        height: bar.height
        radius: bar.radius
        color: bar.fillColor
    }
}
