import QtQuick
import Zintu.Core

// "Try again" on a screen that could not be read: it goes by the network as it is when pressed.
Button {
    id: button

    signal retried

    kind: Button.Secondary
    text: "Try again"
    onClicked: reconnect.Press()

    Reconnect {
        id: reconnect
        onReady: button.retried()
    }
}
