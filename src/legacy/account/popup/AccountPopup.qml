import QtQuick
import Zintu.Core
import Zintu.Legacy

AccountPopupBase {
    id: root

    anchors.fill: parent

    Backdrop {}
    WelcomeUI {
        visible: root.panel === AccountPopupBase.Welcome
        accountPopup: root
    }
    SignUpUI {
        visible: root.panel === AccountPopupBase.SignUp
        onLogin: root.panel = AccountPopupBase.Welcome
    }
    LoginUI {
        visible: root.panel === AccountPopupBase.Login
        accountPopup: root
    }
    ForgetpasswordUI {
        visible: root.panel === AccountPopupBase.Forgetpassword
        onBack: root.panel = AccountPopupBase.Login
    }
}
