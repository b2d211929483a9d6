import QtQuick
import QtQuick.Layouts
import Zintu.Accounts as Accounts
import Zintu.Core
import Zintu.Legacy

SignUpUIBase {
    id: root

    signal login

    anchors.fill: parent
    datePicker: DatePicker {}

    Accounts.AccountForm {
        title: "Sign up"
        detail: "First, when were you born?"
        onBack: root.login()

        DateField {
            Layout.fillWidth: true
            date: root.dobText
            onClicked: root.OnDateOfBirthPress()
        }
        Accounts.SubmitButton {
            text: "Next"
            onClicked: root.NextFromDob()
        }
    }
}
