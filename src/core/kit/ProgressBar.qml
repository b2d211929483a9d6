import QtQuick
import Zintu.Core

// A thin bar, filled from 0 to 1. A screen reader hears how full it is.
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

    // Qt Quick gives a progress bar no value to ask for, so it says how full it is.
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Progress"
    Accessible.description: Math.round(100 * Math.max(0, Math.min(1, value))) + "%"
}
