import QtQuick
import Zintu.Core

// Put it last in a panel that appears while the reader may still be tapping at what was there before: the taps that
// land while the panel comes in press nothing.
SettleGuardBase {
    anchors.fill: parent
    duration: Theme.settle

    MouseArea {
        anchors.fill: parent
        enabled: parent.isSettling
        acceptedButtons: Qt.AllButtons
    }
}
