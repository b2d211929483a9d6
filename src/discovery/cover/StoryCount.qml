import QtQuick
import Zintu.Core

// A story's number of views, likes or reviews, after its icon.
Row {
    id: count

    property alias iconName: icon.name
    property alias text: number.text
    property string unit // Plural. The singular drops its last letter.

    visible: text !== ""
    spacing: Theme.gapSmall

    Icon {
        id: icon
        height: number.height
        size: Theme.bodySize
        color: Theme.textMuted
    }
    Caption {
        id: number
        Accessible.name: text + " " + (text === "1" ? count.unit.slice(0, -1) : count.unit)
    }
}
