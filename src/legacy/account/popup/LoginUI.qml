import QtQuick
import Zintu.Accounts as Accounts
import Zintu.Core
import Zintu.Legacy

// The pop-up's login form, which sends nothing.
Accounts.AccountForm {
    id: form

    required property AccountPopupBase accountPopup

    title: "Welcome back"
    detail: "Log in with your e-mail address."
    onBack: accountPopup.panel = AccountPopupBase.Welcome

    PasswordField {
        isEmail: true
        onVisibleChanged: clear()
    }
    PasswordField { onVisibleChanged: clear() }
    Accounts.SubmitButton { text: "Log in" }
    Accounts.SubmitButton {
        kind: Button.Quiet
        text: "Forgot password?"
        onClicked: form.accountPopup.panel = AccountPopupBase.Forgetpassword
    }
    Accounts.SubmitButton {
        kind: Button.Quiet
        text: "Sign up"
        onClicked: form.back()
    }
}
