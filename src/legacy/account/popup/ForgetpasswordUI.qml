import QtQuick
import Zintu.Accounts as Accounts
import Zintu.Legacy

// The pop-up's form for a forgotten password, which sends nothing.
Accounts.AccountForm {
    title: "Forgot password?"
    detail: "Enter the address that you signed up with."

    PasswordField { isEmail: true }
    Accounts.SubmitButton { text: "Send" }
}
