import QtQuick
import Zintu.Core

// A reaction's icon, always in colour.
Text {
    textFormat: Text.PlainText
    font.family: "Noto Color Emoji"
    font.pixelSize: Theme.bodySize
}
