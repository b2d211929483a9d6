import QtQuick
import Zintu.Core

// Scrolls up and down inside a view that scrolls sideways. A drag that sets out sideways is that view's to its end.
Scroller {
    required property Flickable parentScrollRect
    readonly property bool shouldSendEvent: parentScrollRect.draggingHorizontally

    interactive: !shouldSendEvent
}
