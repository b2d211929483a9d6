import QtQuick
import QtQuick.Layouts
import Zintu.Accounts
import Zintu.Core

NameUIBase {
    id: root

    anchors.fill: parent
    visible: false
    nameInput: name.text

    AccountForm {
        title: "What's your name?"
        detail: "Other readers see it beside your comments and reviews."
        onBack: root.back()

        TextField {
            id: name
            Layout.fillWidth: true
            iconName: "person_outline"
            placeholderText: "Full name"
            onAccepted: root.Next()
        }
        SubmitButton {
            text: "Next"
            onClicked: root.Next()
        }
    }
}
