import QtQuick
import Zintu.Core

// Qt's own cursor is one unit wide, which is less than a pixel on our canvas.
Rectangle {
    width: 5
    color: Theme.accent
}
