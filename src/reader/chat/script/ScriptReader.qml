import QtQuick
import Zintu.Reader

// The progress bar runs down the right edge of the screen.
ScriptReaderBase {
    id: root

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
}
