import QtQuick
import Zintu.Core

// The title above a list of stories. The list leaves it `room`, which is none while it is empty.
RichText {
    readonly property real room: markup !== "" ? height : 0

    x: Theme.margin
    width: parent.width - 2 * x
    visible: markup !== ""
    topPadding: Theme.gap
    bottomPadding: Theme.gap + 4
    font { pixelSize: Theme.headingSize; bold: true; letterSpacing: -0.5 }
}
