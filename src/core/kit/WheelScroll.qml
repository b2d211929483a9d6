import QtQuick
import Zintu.Core

// Scrolls a view by the wheel in steps that suit the canvas, and never past its ends: there the page around it goes on.
WheelHandler {
    required property Flickable view
    readonly property real firstY: view.originY - view.topMargin
    readonly property real lastY: Math.max(firstY, view.originY + view.contentHeight + view.bottomMargin - view.height)

    enabled: view.interactive && lastY > firstY
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        event.accepted = event.angleDelta.y > 0 ? view.contentY > firstY : view.contentY < lastY
        view.contentY = Math.max(firstY, Math.min(lastY, view.contentY - event.angleDelta.y / 120 * Theme.wheelStep))
    }
}
