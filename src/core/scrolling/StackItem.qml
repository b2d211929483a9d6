import QtQuick
import Zintu.Core

StackItemBase {
    id: root

    property alias radius: fadeImage.radius

    x: targetPosition.x
    scale: targetScale

    Behavior on x { Ease { duration: Theme.slow } }
    Behavior on scale { Ease { duration: Theme.slow } }

    Rectangle {
        id: fadeImage
        z: 1
        anchors.fill: parent
        color: "black"
        opacity: root.fade

        Behavior on opacity { Ease {} }
    }
}
