import QtQuick
import Zintu.Core

// A small pill that is on or off, as in a row of filters, and keeps `on` as a toggle does. One that is an action of its
// own sets `toggles: false`, and is `lit` instead. For one of a row that each shows a view in place of the others, take
// a ChipTab.
Pressable {
    id: chip

    property bool lit: on

    toggles: true
    horizontalPadding: Theme.gapLarge
    topInset: Theme.gapSmall
    bottomInset: Theme.gapSmall

    background: Rectangle {
        radius: height / 2
        color: chip.lit ? Theme.accent : Theme.raised

        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }

    contentItem: Caption {
        text: chip.text
        color: chip.lit ? Theme.textOnAccent : Theme.text
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
