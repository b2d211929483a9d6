import QtQuick
import Zintu.Core

// A Row that scrolls sideways, and leaves other drags and the wheel to the page around it.
Flickable {
    default property alias content: contentRow.data
    readonly property alias row: contentRow

    implicitHeight: contentRow.height
    contentWidth: contentRow.width
    flickableDirection: Flickable.HorizontalFlick
    flickDeceleration: Theme.flickDeceleration
    maximumFlickVelocity: Theme.flickVelocity

    Row {
        id: contentRow
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        spacing: Theme.gap
    }
}
