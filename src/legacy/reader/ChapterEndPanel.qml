import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Legacy

ChapterEndPanelBase {
    id: root

    anchors.fill: parent
    visible: false
    titleItem: bar.titleItem

    Backdrop {}
    TopBar {
        id: bar
        title: root.chapterName
        onBack: root.Back()

        IconButton {
            text: "Home"
            iconName: "home"
            onClicked: root.Home()
        }
    }
    // In the middle, where no tap that was meant for the last line lands on a way out.
    ColumnLayout {
        x: Theme.margin
        y: (root.height - height) / 2 - Theme.touchTarget
        width: root.width - 2 * x
        spacing: Theme.gap

        IconButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 2.5 * Theme.touchTarget
            Layout.preferredHeight: 2.5 * Theme.touchTarget
            Layout.bottomMargin: Theme.gap
            text: "Like"
            toggles: true
            on: root.isFill
            iconName: root.isFill ? "favorite" : "favorite_border"
            iconSize: 150
            color: Theme.accent
            fill: Theme.accentSoft
            onClicked: root.Heart()
        }
        Heading {
            Layout.alignment: Qt.AlignHCenter
            text: root.isFill ? "Thank you!" : "Did you love this story?"
            font.pixelSize: Theme.titleSize
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touchTarget

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.isFill
                text: "Tap the heart to let us know."
            }
        }
        Button {
            Layout.fillWidth: true
            text: "Next chapter"
            onClicked: root.ContinueToNext()
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                Layout.fillWidth: true
                kind: Button.Secondary
                text: "Share"
                iconName: "share"
                onClicked: root.Share()
            }
            Button {
                Layout.fillWidth: true
                kind: Button.Secondary
                text: "Review"
                iconName: "star_border"
                onClicked: root.Review()
            }
        }
        Button {
            Layout.fillWidth: true
            kind: Button.Quiet
            text: "Read again"
            onClicked: root.Restart()
        }
    }
    SettleGuard {}
}
