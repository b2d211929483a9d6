import QtQuick
import Zintu.Accounts as Accounts
import Zintu.Core
import Zintu.Legacy

AccountScreenBase {
    id: root

    anchors.fill: parent
    visible: false

    Backdrop {}
    StartPanel {
        visible: root.panel === AccountScreenBase.StartScreen
        offersGoogle: root.connectWithGoogleBtn
        offersApple: root.connectWithAppleBtn
        error: root.errorMessageLabel
        onSignUpPressed: root.OnFreeSignUpPressFromStartScreen()
        onLoginPressed: root.OnLoginPressFromStartScreen()
        onGooglePressed: root.OnConnectWithGooglePressFromStartScreen()
        onApplePressed: root.OnConnectWithApplePressFromStartScreen()
    }
    Accounts.AccountForm {
        visible: root.panel === AccountScreenBase.LoginWithEmailScreen
        title: "Welcome back"
        detail: "Your books are where you left them."
        onBack: root.BackPress()

        PasswordField {
            isEmail: true
            text: root.emailInputLogin
            onTextEdited: root.emailInputLogin = text
        }
        PasswordField {
            text: root.passwordInputLogin
            onTextEdited: root.passwordInputLogin = text
            onAccepted: root.OnLoginPressFromLoginWtihEmailScreen()
        }
        ErrorLabel { text: root.errorMessageLabel }
        Accounts.SubmitButton {
            text: "Log in"
            onClicked: root.OnLoginPressFromLoginWtihEmailScreen()
        }
    }
    Accounts.AccountForm {
        visible: root.panel === AccountScreenBase.RegisterWithEmailScreen
        title: "Sign up for free"
        detail: "Choose a password of 8 characters or more."
        onBack: root.BackPress()

        PasswordField {
            isEmail: true
            text: root.emailInputRegister
            onTextEdited: root.emailInputRegister = text
        }
        PasswordField {
            text: root.passwordInputRegister
            onTextEdited: root.passwordInputRegister = text
        }
        PasswordField {
            placeholder: "Confirm password"
            text: root.confirmPasswordInputRegister
            onTextEdited: root.confirmPasswordInputRegister = text
            onAccepted: root.OnRegisterPressFromRegisterWithEmailScreen()
        }
        ErrorLabel { text: root.errorMessageLabel }
        Accounts.SubmitButton {
            text: "Create account"
            onClicked: root.OnRegisterPressFromRegisterWithEmailScreen()
        }
    }
    Accounts.AccountForm {
        visible: root.panel === AccountScreenBase.LogoutScreen
        title: "Your account"
        detail: "Your place in each book stays on this device when you log out."
        onBack: root.BackPress()

        Accounts.SubmitButton {
            kind: Button.Secondary
            text: "Log out"
            onClicked: root.OnLogoutPress()
        }
    }
    BusyCover { visible: root.waitingscreen }
}
