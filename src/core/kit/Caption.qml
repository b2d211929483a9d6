import QtQuick
import Zintu.Core

// Small, quiet text.
Label {
    color: Theme.textSecondary
    font.pixelSize: Theme.captionSize
}
