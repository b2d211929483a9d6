import QtQuick
import Zintu.Core

// The box behind a text input, with its hint while it is empty.
Rectangle {
    id: box

    required property var field

    radius: Theme.radius
    color: Theme.raised
    border.color: Theme.accent
    border.width: field.activeFocus ? Theme.hairline : 0

    Label {
        x: box.field.leftPadding
        y: box.field.topPadding
        width: box.width - x - box.field.rightPadding
        visible: box.field.length === 0 && box.field.preeditText === ""
        text: box.field.placeholderText
        color: Theme.textMuted
        wrapMode: Text.NoWrap
        Accessible.ignored: true
    }
}
