import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Desktop

// The system's alert. Its last button, the one that goes on, is the prominent one.
Dialog {
    id: alert

    required property DesktopDialogs dialogs

    title: dialogs.current.title
    message: dialogs.current.message

    Repeater {
        model: alert.dialogs.current.buttons

        Button {
            required property int index
            required property string modelData

            Layout.fillWidth: true
            kind: index === alert.dialogs.current.buttons.length - 1 ? Button.Primary : Button.Secondary
            text: modelData
            onClicked: alert.dialogs.Press(index)
        }
    }
}
