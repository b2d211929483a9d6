import QtQuick
import Zintu.Core

// Fills its parent with a colour, and lets no tap, drag or wheel through to what lies below.
Rectangle {
    id: backdrop

    signal clicked

    anchors.fill: parent
    color: Theme.background

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onClicked: backdrop.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
