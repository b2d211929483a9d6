import QtQuick
import QtQuick.Layouts
import Zintu.Accounts
import Zintu.Core
import Zintu.Runtime

AccountMenuBase {
    id: root

    anchors.fill: parent
    registerEmailInput: registerEmail.text
    registerPasswordInput: registerPassword.text
    registerConfirmPasswordInput: confirmation.text
    loginEmailInput: loginEmail.text
    loginPasswordInput: loginPassword.text
    forgotPasswordEmailIput: recoveryEmail.text
    newUserSetup: setup

    Backdrop {}
    Shade {
        width: parent.width
        height: parent.height * 0.55
        visible: root.panel === AccountMenuBase.StartingScreen
        rotation: 180
        tint: Theme.accentSoft
    }

    WelcomePanel {
        visible: root.panel === AccountMenuBase.StartingScreen
        menu: root
    }
    AccountForm {
        visible: root.panel === AccountMenuBase.RegisterScreen
        title: "Join Zintu"
        detail: "Keep your place in every story, and join the conversation."
        onBack: root.Back()

        EmailField { id: registerEmail; onAccepted: registerPassword.forceActiveFocus() }
        PasswordField { id: registerPassword; onAccepted: confirmation.forceActiveFocus() }
        PasswordField {
            id: confirmation
            placeholderText: "Confirm password"
            onAccepted: root.SignUpCreateAccountWithEmailClick()
        }
        Caption {
            Layout.leftMargin: Theme.gapSmall
            text: "Use 8 characters or more."
            color: Theme.textMuted
        }
        SubmitButton { text: "Create account"; onClicked: root.SignUpCreateAccountWithEmailClick() }
    }
    AccountForm {
        visible: root.panel === AccountMenuBase.LoginScreen
        title: "Welcome back"
        detail: "Your stories are where you left them."
        onBack: root.Back()

        EmailField { id: loginEmail; onAccepted: loginPassword.forceActiveFocus() }
        PasswordField { id: loginPassword; onAccepted: root.LoginToAccountClick() }
        SubmitButton { text: "Log in"; onClicked: root.LoginToAccountClick() }
        Button {
            Layout.alignment: Qt.AlignHCenter
            kind: Button.Quiet
            text: "Forgot password?"
            onClicked: root.ForgotPasswordClick()
        }
    }
    AccountForm {
        visible: root.panel === AccountMenuBase.ForgotPasswordScreen
        title: "Reset your password"
        detail: "We will e-mail you a link to choose a new one."
        onBack: root.BackFromForgotPassword()

        EmailField { id: recoveryEmail; onAccepted: root.SendPasswordEmail() }
        SubmitButton { text: "Send"; onClicked: root.SendPasswordEmail() }
    }
    Button {
        anchors { right: parent.right; rightMargin: Theme.gap }
        y: (Theme.barHeight - height) / 2
        visible: root.panel !== AccountMenuBase.NoPanel
        kind: Button.Quiet
        text: "Skip"
        onClicked: root.SkipClick()
        ScreenReader.header: true
    }

    NewUserSetup { id: setup; dobUI: dobQuestion; nameUI: nameQuestion }
    DateOfBirthUI { id: dobQuestion }
    NameUI { id: nameQuestion; onBack: setup.GiveUp() }

    BusyCover { visible: root.waitingScreen || setup.isWriting }
    Splash { visible: root.apploadingSreen || root.loadingScreenForSkip }
}
