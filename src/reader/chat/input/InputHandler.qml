import QtQuick
import Zintu.Core
import Zintu.Reader
import Zintu.Runtime

// The heads-up panel and the hints. Its children are the pages that the panel opens, and lie below its bar.
InputHandlerBase {
    id: root

    property alias storyName: topBar.subtitle
    property alias episodeName: topBar.title
    property alias progress: overall.value
    default property alias pages: pageArea.data
    readonly property bool showsSettings: settings?.visible ?? false
    readonly property bool showsCover: storyCoverMenu?.visible ?? false
    readonly property bool showsZones: hudPanel && !showsSettings && !showsCover

    anchors.fill: parent
    visible: false
    topBar: topBar

    Rectangle {
        anchors.fill: parent
        visible: root.showsZones
        color: Theme.glass

        Ease on opacity { running: root.showsZones; from: 0; to: 1 }

        TapHint {
            y: root.height / 4
            iconName: "expand_less"
            text: "Tap up here to go back"
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: 2 * root.centreReach
            color: Theme.glass

            TapHint {
                anchors.verticalCenter: parent.verticalCenter
                iconName: "menu"
                text: "Tap the middle for this menu"
            }
        }
    }
    TapHint {
        y: root.height - height - Theme.sectionGap
        visible: root.tapToContinue || root.showsZones
        iconName: "touch_app"
        text: "Tap to continue"
    }

    Item {
        id: pageArea
        anchors { fill: parent; topMargin: bar.height }
    }

    Item {
        id: bar
        width: parent.width
        height: Theme.barHeight
        visible: root.hudPanel

        Ease on y { running: bar.visible; from: -bar.height; to: 0 }

        Backdrop { color: Theme.surface; ScreenReader.covers: false }
        TopBar {
            id: topBar
            onBack: root.Back()

            IconButton {
                text: root.showsCover ? "Close about" : "About"
                iconName: root.showsCover ? "close" : "info_outline"
                onClicked: root.showsCover ? root.CloseStoryCover() : root.About()
            }
            IconButton {
                text: root.showsSettings ? "Close settings" : "Settings"
                iconName: root.showsSettings ? "close" : "settings"
                onClicked: root.showsSettings ? root.CloseSettings() : root.Settings()
            }
        }
        ProgressBar {
            id: overall
            anchors.bottom: parent.bottom
            width: parent.width
            height: 6
            radius: 0
            // The same as the bar down the screen's edge, which a screen reader hears.
            Accessible.ignored: true
        }
    }
}
