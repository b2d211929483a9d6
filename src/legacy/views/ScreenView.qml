import QtQuick
import Zintu.Core
import Zintu.Legacy

ScreenViewBase {
    id: root

    anchors.fill: parent
    visible: false
    uIGrid: lines
    blockTemplate: LineView {
        width: root.width
        pageTop: -lines.y - y
        pageHeight: root.height
    }

    // The newest line rests above the hint, and pushes the others up and off the screen.
    Column {
        id: lines
        y: root.height - 2 * Theme.touchTarget - height
        spacing: Theme.gap
    }
}
