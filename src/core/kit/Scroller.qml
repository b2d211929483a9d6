import QtQuick
import Zintu.Core

// A view that scrolls up and down by finger, mouse and wheel. Set its `contentHeight`.
Flickable {
    id: view

    // Its y is 1 at the top and 0 at the bottom, and beyond these while the content is pulled past an end.
    readonly property point normalizedPosition: Qt.point(0, contentHeight > height ? 1 - contentY / (contentHeight - height) : 0)

    // The wheel is about to move it. A glide of its own should stop then, as for a drag.
    signal wheeled

    clip: true
    flickableDirection: Flickable.VerticalFlick
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    WheelScroll {
        view: view
        onStepped: view.wheeled()
    }
}
