import QtQuick
import Zintu.Core

// A small pill that is on or off, as in a row of filters.
Pressable {
    id: chip

    checkable: true
    horizontalPadding: Theme.gapLarge
    topInset: Theme.gapSmall
    bottomInset: Theme.gapSmall

    background: Rectangle {
        radius: height / 2
        color: chip.checked ? Theme.accent : Theme.raised

        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }

    contentItem: Caption {
        text: chip.text
        color: chip.checked ? Theme.textOnAccent : Theme.text
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
