import QtQuick
import Zintu.Core
import Zintu.Reader

BarPinBase {
    id: root

    x: share * parent.width
    y: parent.height

    Label {
        anchors.centerIn: parent
        rotation: -90 // Upright, though the bar is not.
        text: root.icon
    }
}
