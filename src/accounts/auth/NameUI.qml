import QtQuick
import QtQuick.Layouts
import Zintu.Accounts
import Zintu.Core

NameUIBase {
    id: root

    anchors.fill: parent
    visible: false
    nameInput: name.text
    onVisibleChanged: if (visible) Telling.MoveInto(form.titleItem) // On the question, past the way back.

    AccountForm {
        id: form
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
