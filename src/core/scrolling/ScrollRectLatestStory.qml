import QtQuick
import Zintu.Core

ScrollRectLatestStoryBase {
    id: root

    required property Scroller page
    default property alias content: scroller.flickableData
    property alias contentHeight: scroller.contentHeight
    readonly property alias view: scroller

    Component.onCompleted: root.OnParentDrag(page.normalizedPosition)

    Scroller {
        id: scroller
        anchors.fill: parent
        interactive: root.scrollable || root.alwaysScrollable
        boundsBehavior: Flickable.StopAtBounds // So that the page takes a drag which the list cannot follow.
        onNormalizedPositionChanged: root.OnScroll(normalizedPosition)
    }

    Item {
        readonly property point pagePosition: root.page.normalizedPosition
        // A fling that carries the page to its end goes on in the list.
        readonly property bool isFlungIn: root.page.flicking && root.page.atYEnd && !scroller.atYEnd

        anchors.fill: parent
        onPagePositionChanged: root.OnParentDrag(pagePosition)
        onIsFlungInChanged: if (isFlungIn) Qt.callLater(scroller.flick, 0, -root.page.verticalVelocity)

        // A Flickable keeps the wheel to itself even at its ends, so this settles beforehand whose turn it is.
        WheelHandler {
            blocking: false
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => root.scrollable = event.angleDelta.y > 0 ? !scroller.atYBeginning : root.page.atYEnd
        }
    }
}
