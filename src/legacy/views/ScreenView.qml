import QtQuick
import Zintu.Core
import Zintu.Legacy

ScreenViewBase {
    id: root

    // The screen that shows the page, and how far the page is scrolled under it.
    property real screenHeight
    property real screenTop
    property Item next // What a press on a line presses.

    // As tall as the screen, or as its lines when they need more, so that the earlier ones can be scrolled back to.
    width: parent.width
    height: Math.max(screenHeight, Theme.barHeight + lines.height + 2 * Theme.touchTarget)
    visible: false
    uIGrid: lines
    blockTemplate: LineView {
        width: root.width
        pageTop: root.screenTop - lines.y - y
        pageHeight: root.screenHeight
        next: root.next
    }

    // The newest line rests above the hint, and pushes the others up.
    Column {
        id: lines
        y: root.height - 2 * Theme.touchTarget - height
        spacing: Theme.gap
    }
}
