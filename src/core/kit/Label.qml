import QtQuick
import Zintu.Core

// Plain text: nothing in it is ever taken for markup.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    elide: Text.ElideRight

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    // An empty one, as a bar's title before it is given, is nothing to hear.
    Accessible.ignored: text === ""
}
