import QtQuick
import Zintu.Accounts
import Zintu.Core

// What every scene has: its app manager, sharing and push messages, and above its own screens the start-up cover and
// the scene loader.
Item {
    id: scene

    // Only for a scene that runs the version check, which is what lifts the cover.
    property bool startsCovered: false
    readonly property alias loader: sceneLoader
    default property alias screens: screenLayer.data

    anchors.fill: parent

    AppManager {
        loadingScreen: scene.startsCovered ? splash : null
        onShareLinkRequested: (story, season, episode) => share.GenerateShareLink(story, season, episode)
    }
    AppsFlyerShare { id: share }
    FirebaseMessaging {}
    Item {
        id: screenLayer
        anchors.fill: parent
    }
    Splash {
        id: splash
        visible: false
    }
    SceneLoadingMenu { id: sceneLoader }
}
