import QtQuick
import Zintu.Core
import Zintu.Legacy

// The pop-up's first panel. Its Google and Apple buttons lead nowhere.
Item {
    id: welcome

    required property AccountPopupBase accountPopup

    anchors.fill: parent

    StartPanel {
        offersGoogle: welcome.accountPopup.googleBtn
        offersApple: welcome.accountPopup.appleBtn
        onSignUpPressed: welcome.accountPopup.panel = AccountPopupBase.SignUp
        onLoginPressed: welcome.accountPopup.panel = AccountPopupBase.Login
    }
    TopBar {
        canGoBack: false

        IconButton {
            text: "Close"
            iconName: "close"
            onClicked: welcome.accountPopup.Close()
        }
    }
}
