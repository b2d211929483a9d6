import QtQuick
import Zintu.Core

// A list over a model that scrolls like a Scroller, and makes only the rows in view.
ListView {
    id: view

    clip: true
    // Its rows are pressed, never chosen: the arrow keys scroll it, as a screen reader's do.
    keyNavigationEnabled: false
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    WheelScroll { view: view }
}
