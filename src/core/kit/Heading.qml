import QtQuick
import Zintu.Core

// The title of a section, or with a larger size of a screen.
Label {
    font.pixelSize: Theme.headingSize
    font.weight: Font.Bold
    font.letterSpacing: -0.5
}
