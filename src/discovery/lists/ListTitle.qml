import QtQuick
import Zintu.Core

// The title above a list of stories. It takes no room while it is empty.
RichText {
    x: Theme.margin
    width: parent.width - 2 * x
    height: visible ? implicitHeight : 0
    visible: markup !== ""
    topPadding: Theme.gap
    bottomPadding: Theme.gap + 4
    font { pixelSize: Theme.headingSize; bold: true; letterSpacing: -0.5 }
}
