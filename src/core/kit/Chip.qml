import QtQuick
import Zintu.Core

// A small pill that is on or off, as in a row of filters. One that is an action of its own is `lit` instead.
Pressable {
    id: chip

    property bool lit: checked

    checkable: true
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
