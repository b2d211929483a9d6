import QtQuick
import Zintu.Core
import Zintu.Legacy

ReadingPanelBase {
    id: root

    anchors.fill: parent
    visible: false
    clip: true
    screenImageViewer: scene
    screenView: ScreenView {}
    pages: pageLayer

    MediaView {
        id: scene
        anchors.fill: parent
    }
    Item {
        id: pageLayer
        anchors.fill: parent
    }
    FadeAlpha {
        anchors { bottom: parent.bottom; bottomMargin: Theme.sectionGap; horizontalCenter: parent.horizontalCenter }
        width: hint.width
        height: hint.height
        visible: root.tapToContinue

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.glass
        }
        Caption {
            id: hint
            padding: Theme.gap
            leftPadding: Theme.gapLarge
            rightPadding: Theme.gapLarge
            text: "Tap to continue"
            color: Theme.text
        }
    }
    InputManager {
        anchors.fill: parent
        readingPanel: root
    }
    // Above the mouse's, which would otherwise be handed every touch as a click.
    MobileInput {
        anchors.fill: parent
        readingPanel: root
    }
    Rectangle {
        y: root.topBar ? 0 : -height
        width: parent.width
        height: bar.height
        color: Theme.narration

        Behavior on y { Ease {} }

        TopBar {
            id: bar
            title: root.title
            onBack: root.Back()

            IconButton {
                text: "Sound"
                iconName: audio.isAudio ? "volume_up" : "volume_off"
                onClicked: audio.OnChangeAudio()

                AudioSettings { id: audio }
            }
            IconButton {
                text: "Share"
                iconName: "share"
                onClicked: root.SharePress()
            }
        }
    }
}
