import QtQuick
import Zintu.Core
import Zintu.Reader

BarPinBase {
    id: root

    x: share * parent.width
    y: parent.height

    Emoji {
        anchors.centerIn: parent
        font.pixelSize: Theme.captionSize
        rotation: -90 // Upright, though the bar is not.
        text: root.icon
    }
}
