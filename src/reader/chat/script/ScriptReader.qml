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
    }
    // Where the turned row is drawn, for a screen reader, which is told the box that the row had before it turned.
    Item {
        x: segments.x - segments.height
        y: segments.y
        width: segments.height
        height: segments.width

        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Progress"
        Accessible.description: Math.round(100 * Math.max(0, Math.min(1, root.progress))) + "%"
    }
}
