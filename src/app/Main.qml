import QtQuick
import Zintu.App
import Zintu.Core
import Zintu.Desktop
import Zintu.Runtime

Window {
    id: window

    required property DesktopDialogs dialogs
    // The system's bars and notches, in pixels.
    required property int safeTop
    required property int safeBottom
    readonly property int usableHeight: height - safeTop - safeBottom

    width: 432
    height: 936
    minimumWidth: 216
    minimumHeight: 384
    title: "Zintu"
    color: Theme.background

    // A window wider than 9:16 gets bars at its sides.
    Stage {
        id: stage
        x: (window.width - width * scale) / 2
        y: window.safeTop
        width: 1080
        height: window.usableHeight / scale
        scale: Math.min(window.width / width, window.usableHeight / 1920)
        transformOrigin: Item.TopLeft
        clip: x > 0
        pixelsPerUnit: scale * Screen.devicePixelRatio
        sceneFolder: "qrc:/qml/Zintu/App/"

        CanvasSize { anchors.fill: parent }
        // What a phone shows while the app starts, up to the first scene's own cover.
        Splash { visible: !stage.hasShownScene }
        SystemDialogs {
            anchors.fill: parent
            z: 1
            dialogs: window.dialogs
        }
    }
}
