import QtQuick
import Zintu.Core
import Zintu.Runtime

// Fills its parent with a colour, and lets no tap, drag or wheel through to what lies below. Nor does a screen reader
// hear what lies below; and unless it is only the ground of a bar, it takes the screen reader in while it shows.
Rectangle {
    id: backdrop

    signal clicked

    anchors.fill: parent
    color: Theme.background
    ScreenReader.covers: true
    ScreenReader.opaque: true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onClicked: backdrop.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
