import QtQuick
import QtQuick.Layouts
import Zintu.App
import Zintu.Core
import Zintu.Desktop

// Stands in for Google's and Apple's sign-in: an account used here before, or a new one.
Sheet {
    id: sheet

    required property DesktopDialogs dialogs

    title: dialogs.current.title
    onDismissed: dialogs.Dismiss()

    Caption {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        text: sheet.dialogs.current.message
        lineHeight: 1.15
    }
    ScrollList {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 3.5) * (Theme.touchTarget + Theme.gap)
        visible: count > 0
        model: sheet.dialogs.current.accounts

        delegate: ChoiceRow {
            required property var modelData

            width: ListView.view.width
            iconName: "person"
            text: modelData.email
            detail: modelData.name
            onClicked: sheet.dialogs.Choose(modelData.name, modelData.email)
        }
    }
    TextField {
        id: name
        Layout.fillWidth: true
        iconName: "person_outline"
        placeholderText: "Full name"
        onAccepted: email.forceActiveFocus()
    }
    TextField {
        id: email
        Layout.fillWidth: true
        iconName: "mail_outline"
        placeholderText: "E-mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        onAccepted: proceed.clicked()
    }
    Button {
        id: proceed
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        text: "Continue"
        enabled: sheet.dialogs.CanChoose(email.text)
        onClicked: sheet.dialogs.Choose(name.text, email.text)
    }
}
