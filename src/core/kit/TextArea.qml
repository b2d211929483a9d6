import QtQuick
import QtQuick.Templates as T
import Zintu.Core

// Several lines of plain input, growing with its text. Its `placeholderText` is its accessible name.
T.TextArea {
    id: area

    implicitWidth: 4 * Theme.touchTarget
    implicitHeight: Math.max(Theme.controlHeight, contentHeight + topPadding + bottomPadding)
    padding: Theme.gapLarge
    color: Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.textOnAccent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.Wrap
    selectByMouse: true
    cursorDelegate: TextCursor { visible: area.cursorVisible }
    background: FieldBackground { field: area }

    Accessible.name: placeholderText
}
