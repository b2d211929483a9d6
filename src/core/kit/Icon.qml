import QtQuick
import Zintu.Core

// A glyph of the icon font, by its name there, such as "favorite_border".
Text {
    property string name
    property int size: Theme.iconSize

    text: name
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.iconFamily
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
