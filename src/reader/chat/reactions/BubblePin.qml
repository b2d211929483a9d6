import QtQuick
import Zintu.Core
import Zintu.Reader

// The reaction that sits on a bubble's edge.
Rectangle {
    id: pin

    property alias icon: emoji.text
    property bool isUp

    width: 72
    height: width
    radius: width / 2
    color: Theme.raised
    border { color: Theme.background; width: Theme.hairline }
    scale: isUp ? 1 : 0

    Behavior on scale {
        enabled: pin.scale === 0
        Ease { duration: Theme.slow; easing.type: Easing.OutBack }
    }

    Accessible.role: Accessible.Graphic
    Accessible.name: "Pinned " + icon

    Emoji { id: emoji; anchors.centerIn: parent }
}
