import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

// The next episode as a wide picture to tap. Give it a width.
EpisodeItemBase {
    id: root

    property alias numberText: number.text

    implicitHeight: width / 2

    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.OnSelectFromeEndScreen()

        ImageViewer {
            anchors.fill: parent
            radius: Theme.radius
            source: root.thumbnail
            fallbackSource: root.fallbackThumbnail
        }
        Rectangle {
            anchors { fill: caption; margins: -Theme.gap }
            radius: Theme.radiusSmall
            color: Theme.narration
        }
        RowLayout {
            id: caption
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
            spacing: Theme.gap

            ColumnLayout {
                spacing: Theme.gapSmall / 2

                Caption { id: number; Layout.fillWidth: true; color: Theme.accent; font.weight: Font.DemiBold }
                Heading {
                    Layout.fillWidth: true
                    text: root.nameText
                    maximumLineCount: 2
                    Accessible.ignored: true
                }
                ProgressBar {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 9
                    visible: value > 0
                    value: root.progressImage
                }
            }
            Rectangle {
                Layout.preferredWidth: Theme.controlHeight
                Layout.preferredHeight: Theme.controlHeight
                radius: width / 2
                color: Theme.accent

                Icon { anchors.centerIn: parent; name: "play_arrow"; size: Theme.displaySize; color: Theme.textOnAccent }
            }
        }
    }
}
