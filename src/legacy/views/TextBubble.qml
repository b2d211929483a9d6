import QtQuick
import Zintu.Core
import Zintu.Runtime

// A speech bubble as large as its text. The newest of a character's has a corner towards the avatar.
Rectangle {
    id: bubble

    property alias markup: label.markup
    property string speaker // Heard before the line.
    property real widest
    property bool isLeft
    property bool hasCorner
    property Item pressesAs // What a press on the line presses.

    width: Math.min(label.implicitWidth, label.width) + 2 * label.x
    height: label.height + 2 * label.y
    radius: Theme.bubbleRadius

    Rectangle {
        x: bubble.isLeft ? 0 : bubble.width - width
        anchors.bottom: parent.bottom
        width: bubble.radius
        height: width
        radius: Theme.gapSmall / 2
        color: bubble.color
        visible: bubble.hasCorner
    }
    RichText {
        id: label
        x: Theme.gapLarge
        y: Theme.gap + Theme.gapSmall / 2
        width: bubble.widest - 2 * x
        font.pixelSize: Theme.headingSize
        ScreenReader.pressesAs: bubble.pressesAs
        Accessible.name: (bubble.speaker === "" ? "" : bubble.speaker + ": ") + Markup.ToPlainText(markup)
    }
}
