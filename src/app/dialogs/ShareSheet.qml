import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Desktop

// The share sheet of a desktop: the text, which is on the clipboard by now.
Sheet {
    id: sheet

    required property DesktopDialogs dialogs

    title: dialogs.current.title
    onDismissed: dialogs.Dismiss()

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: shared.height
        radius: Theme.radius
        color: Theme.raised

        Caption {
            id: shared
            width: parent.width
            padding: Theme.gapLarge
            text: sheet.dialogs.current.message
            Accessible.name: sheet.dialogs.current.heard
            color: Theme.text
            lineHeight: 1.15
            maximumLineCount: 16
        }
    }
    RowLayout {
        Layout.margins: Theme.gapSmall
        spacing: Theme.gap

        Icon {
            name: "check_circle"
            color: Theme.accent
        }
        Caption {
            Layout.fillWidth: true
            text: "Copied. Paste it wherever you like."
        }
    }
    Button {
        Layout.fillWidth: true
        text: "OK"
        onClicked: sheet.dismissed()
    }
}
