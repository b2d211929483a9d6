import QtQuick
import Zintu.Core
import Zintu.Reader
import Zintu.Runtime

// A bubble as wide as its text, which wraps where it would leave less than `maxWidth` of the view free.
Rectangle {
    id: bubble

    required property BlockViewerBase view
    required property real maxWidth
    property real selfPadding: 10
    property real crossPadding: 25
    property alias text: message
    property real nameHeight: 0
    property real nameWidth: 0
    readonly property real adjustedWidth: view.width - maxWidth
    readonly property real inset: Theme.gapLarge

    y: view.val ? selfPadding : crossPadding
    width: Math.min(adjustedWidth, Math.max(message.implicitWidth, nameWidth) + 2 * inset)
    height: message.y + message.height + Theme.gap + 4
    visible: view.hasBubble
    radius: Math.min(height / 2, Theme.bubbleRadius)
    scale: 0.85 + 0.15 * view.opacity

    RichText {
        id: message
        x: bubble.inset
        y: Theme.gap + bubble.nameHeight
        width: bubble.adjustedWidth - 2 * x
        markup: bubble.view.text
        font.pixelSize: bubble.view.fontSize
        Accessible.name: bubble.view.heardSpeaker + Markup.ToPlainText(message.markup)
        // Each line goes on, so that a screen reader's press where it has been told goes on at once.
        ScreenReader.pressesAs: bubble.view.isCopy ? null : bubble.view.goesOn
    }
}
