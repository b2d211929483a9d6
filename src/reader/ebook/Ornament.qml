import QtQuick
import Zintu.Core

// A printer's rule: a small diamond between two hairlines.
Row {
    id: ornament

    required property color ink

    component Line: Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        height: Theme.hairline
        opacity: 0.25
    }

    spacing: Theme.gap

    Line { color: ornament.ink }
    Rectangle {
        width: Theme.gapSmall + Theme.hairline
        height: width
        rotation: 45
        antialiasing: true
        color: Theme.accent
    }
    Line { color: ornament.ink }
}
