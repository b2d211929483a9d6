import QtQuick
import Zintu.Core

// A list over a model that scrolls like a Scroller, and makes only the rows in view.
ListView {
    id: view

    clip: true
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    WheelScroll { view: view }
}
