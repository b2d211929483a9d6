import QtQuick
import Zintu.Reader

// The progress bar runs down the right edge of the screen. A screen reader hears it as one bar for the episode,
// however many screens it has segments for.
ScriptReaderBase {
    id: root

    property real progress // How far into the episode the reader is, from 0 to 1.

    anchors.fill: parent
    reactions: ({ heart: "❤️", like: "👍", dislike: "👎", laugh: "😂", nice: "👌" })
    progressBarParent: segments
    bar: Bar {}

    Row {
        id: segments
        x: root.width - 12
        y: (root.height - width) / 2
        width: root.height - 150
        rotation: 90
        transformOrigin: Item.TopLeft

        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Progress"
        Accessible.description: Math.round(100 * Math.max(0, Math.min(1, root.progress))) + "%"
    }
}
