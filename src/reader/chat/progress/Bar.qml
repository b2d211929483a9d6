import QtQuick
import Zintu.Core
import Zintu.Reader

BarBase {
    id: root

    height: 16
    pin: BarPin {}

    ProgressBar {
        anchors.centerIn: parent
        width: Math.max(root.width - Theme.gapSmall, root.width * 0.7)
        height: 10
        color: Theme.track
        value: root.filledImage
        // Drawn only: the episode's one bar is what a screen reader hears.
        Accessible.ignored: true

        Behavior on value { Ease {} }
    }
}
