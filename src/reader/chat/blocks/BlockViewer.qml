import QtQuick
import Zintu.Core
import Zintu.Reader
import Zintu.Runtime

// What the three block views share: growing in from nothing, and taking a tap on the bubble.
BlockViewerBase {
    id: root

    required property BubbleResizer bubbleResizer
    property real grown: isRevealed ? 1 : 0

    visible: false
    implicitHeight: hasBubble ? bubbleResizer.y + bubbleResizer.height : 0
    height: implicitHeight * grown
    opacity: isLifted ? 0 : grown
    // A long press has no other way in for a screen reader.
    ScreenReader.holdAction: hasBubble && !isCopy ? "Show block menu" : ""

    Behavior on grown {
        enabled: root.tweens
        Ease {}
    }

    MouseArea {
        anchors.fill: root.bubbleResizer
        enabled: root.hasBubble && !root.isCopy
        onPressed: root.OnPress()
        onReleased: root.OnRelease()
        onCanceled: root.OnCancel()
    }
    // Made only where there is one, so that the many bubbles without stay cheap.
    Loader {
        x: root.bubbleResizer.x + (root.side === 2 ? 0 : root.bubbleResizer.width) - width / 2
        y: root.implicitHeight - height * 0.9
        z: 1
        active: root.hasPin && root.hasBubble
        sourceComponent: BubblePin { icon: root.pinIcon; isUp: root.isPinUp }
    }
}
