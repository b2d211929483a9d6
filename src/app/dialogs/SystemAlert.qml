import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Desktop

// The system's alert. Its last button, the one that goes ahead (as "Cancel", "Login" ends), is the prominent one
// and stands on top, as in the app's own dialogs.
Dialog {
    id: alert

    required property DesktopDialogs dialogs
    readonly property var buttons: dialogs.current.buttons

    title: dialogs.current.title
    message: dialogs.current.message

    Repeater {
        model: alert.buttons.length

        Button {
            required property int index
            readonly property int position: alert.buttons.length - 1 - index

            Layout.fillWidth: true
            kind: index === 0 ? Button.Primary : Button.Secondary
            text: alert.buttons[position]
            onClicked: alert.dialogs.Press(position)
        }
    }
}
