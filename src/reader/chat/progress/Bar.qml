import QtQuick
import Zintu.Core
import Zintu.Reader

BarBase {
    id: root

    height: 16
    pin: BarPin {}

    // Drawn only: the whole bar is what a screen reader hears.
    Rectangle {
        id: track

        property real value: root.filledImage

        anchors.centerIn: parent
        width: Math.max(root.width - Theme.gapSmall, root.width * 0.7)
        height: 10
        radius: height / 2
        color: Theme.track

        Behavior on value { Ease {} }

        Rectangle {
            width: track.width * Math.max(0, Math.min(1, track.value))
            height: track.height
            radius: track.radius
            color: Theme.accent
        }
    }
}
