import QtQuick
import Zintu.Accounts
import Zintu.App
import Zintu.Core

AppScene {
    startsCovered: true

    // These outlive the scene.
    AppsFlyerObjectScript {}
    FirebaseAuthManager {}
    AppleLoginManager {}
    AppboyCallback {}

    AccountMenu { id: account }
    AppStart {
        id: start
        accountMenu: account
        loadingScreen: launchCover
    }
    DeepLinkStory {
        loadingScreen: linkCover
        onLeavingLoginScene: start.OnLeavingForReader()
        onFailed: start.OnLinkFailed()
    }

    Splash { id: launchCover }
    Splash {
        id: linkCover
        visible: false
    }
}
