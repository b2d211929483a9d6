import QtQuick
import Zintu.Core
import Zintu.Runtime

// Put it last in a panel that appears while the reader may still be tapping at what was there before: the taps that
// land while the panel comes in, and those that follow them without a pause, press nothing.
SettleGuardBase {
    id: guard

    anchors.fill: parent
    duration: Theme.settle
    // A screen reader's press is made on purpose: it is held, and made once the panel has settled.
    ScreenReader.waits: isSettling

    MouseArea {
        anchors.fill: parent
        enabled: guard.isSettling
        acceptedButtons: Qt.AllButtons
        onPressed: guard.Held()
    }
}
