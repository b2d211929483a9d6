import QtQuick
import Zintu.Core

// Scrolls a view by the wheel in steps that suit the canvas, and never past its ends.
WheelHandler {
    id: handler

    required property Flickable view
    readonly property real firstY: view.originY - view.topMargin
    readonly property real lastY: Math.max(firstY, view.originY + view.contentHeight + view.bottomMargin - view.height)

    // Just before each step, so that whatever else moves the view can give way.
    signal stepped

    enabled: view.interactive && lastY > firstY
    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        handler.stepped()
        view.contentY = Math.max(firstY, Math.min(lastY, view.contentY - event.angleDelta.y / 120 * Theme.wheelStep))
    }
}
