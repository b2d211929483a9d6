import QtQuick
import Zintu.Core

// A view that scrolls up and down by finger, mouse and wheel. Set its `contentHeight`.
Flickable {
    id: view

    clip: true
    flickableDirection: Flickable.VerticalFlick
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    WheelScroll { view: view }
}
