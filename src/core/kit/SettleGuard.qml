import QtQuick
import Zintu.Core

// Put it last in a panel that appears while the reader may still be tapping at what was there before: the taps that
// land while the panel comes in, and those that follow them without a pause, press nothing.
SettleGuardBase {
    id: guard

    anchors.fill: parent
    duration: Theme.settle

    MouseArea {
        anchors.fill: parent
        enabled: guard.isSettling
        acceptedButtons: Qt.AllButtons
        onPressed: guard.Held()
    }
}
