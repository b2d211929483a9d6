import QtQuick
import Zintu.Core
import Zintu.Legacy

ReadingPanelBase {
    id: root

    anchors.fill: parent
    visible: false
    clip: true
    screenImageViewer: scene
    screenView: ScreenView {
        screenHeight: pageScroll.height
        screenTop: pageScroll.contentY
        next: nextZone
    }
    pages: pageLayer
    menuBar: bar
    chapterTitle: bar.titleItem

    MediaView {
        id: scene
        anchors.fill: parent
    }
    // The taps of the page, as a screen reader offers them: it has no taps of its own to give.
    Column {
        component Zone: Item {
            width: parent.width
            Accessible.role: Accessible.Button
        }

        anchors.fill: parent

        Zone {
            height: Theme.barHeight
            Accessible.name: "Menu"
        }
        Zone {
            height: parent.height / 2 - Theme.barHeight
            Accessible.name: "Previous"
        }
        Zone {
            id: nextZone
            height: parent.height / 2
            Accessible.name: "Next"
        }
    }
    // A page taller than the screen scrolls. The page holds the taps, and takes a drag that it can follow.
    Scroller {
        id: pageScroll
        anchors.fill: parent
        contentHeight: pageLayer.height
        interactive: contentHeight > height
        // Whatever the reader looked back at, each step brings the newest line into view again.
        onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

        // Only the page that is shown takes room.
        Column {
            id: pageLayer
            width: pageScroll.width
        }
        InputManager {
            parent: pageScroll
            anchors.fill: parent
            readingPanel: root
        }
        // Above the mouse's, which would otherwise be handed every touch as a click.
        MobileInput {
            parent: pageScroll
            anchors.fill: parent
            readingPanel: root
        }
    }
    FadeAlpha {
        anchors { bottom: parent.bottom; bottomMargin: Theme.sectionGap; horizontalCenter: parent.horizontalCenter }
        width: hint.width
        height: hint.height
        // Not over the lines of a page that is scrolled back.
        visible: root.tapToContinue && pageScroll.atYEnd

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
                toggles: true
                on: audio.isAudio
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
