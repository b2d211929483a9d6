import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

// Give it a width, and say what its tap does.
EpisodeItemBase {
    id: root

    signal clicked

    implicitHeight: 234

    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.clicked()

        contentItem: RowLayout {
            spacing: Theme.gap + Theme.gapSmall

            ImageViewer {
                Layout.preferredWidth: 352
                Layout.preferredHeight: 198
                radius: Theme.radiusSmall
                source: root.thumbnail
                fallbackSource: root.fallbackThumbnail
            }
            ColumnLayout {
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: root.nameText
                    font.weight: Font.DemiBold
                    maximumLineCount: 3
                    Accessible.ignored: true
                }
                ProgressBar {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 9
                    visible: value > 0
                    value: root.progressImage
                }
            }
            Icon {
                name: root.progressImage >= 1 ? "check_circle" : "play_circle_outline"
                color: root.progressImage >= 1 ? Theme.accent : Theme.textMuted
            }
        }
    }
}
