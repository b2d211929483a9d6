import QtQuick
import Zintu.Accounts as Accounts
import Zintu.Core
import Zintu.Legacy

SignInTestBase {
    id: root

    signal back

    anchors.fill: parent

    Backdrop {}
    Accounts.AccountForm {
        title: "Sign-in test"
        detail: root.userID ? "Signed in as " + root.userID : "Nobody is signed in. Failures go to the log."
        onBack: root.back()

        Accounts.SubmitButton {
            text: "Log in"
            onClicked: root.login()
        }
        Accounts.SubmitButton {
            kind: Button.Secondary
            text: "Sign up"
            onClicked: root.signup()
        }
        Accounts.SubmitButton {
            kind: Button.Secondary
            text: "Sign in anonymously"
            onClicked: root.signinanom()
        }
        Accounts.SubmitButton {
            kind: Button.Quiet
            text: "Log out"
            onClicked: root.logout()
        }
    }
}
