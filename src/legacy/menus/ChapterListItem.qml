import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Legacy
import Zintu.Runtime

ChapterListItemBase {
    id: root

    signal selected

    height: 220
    thumbnail: picture

    Pressable {
        anchors.fill: parent
        padding: Theme.gap
        rightPadding: Theme.gapLarge
        // Heard as one: its number, its name, and whether it has been read.
        text: (root.index + 1) + ". " + root.chapterName
        onClicked: root.selected()
        Accessible.description: root.loadingScreen ? "Loading" : root.tick ? "Read" : ""

        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
        }
        contentItem: RowLayout {
            spacing: Theme.gap

            Picture {
                id: picture
                Layout.preferredWidth: root.height - 2 * Theme.gap
                Layout.fillHeight: true
                radius: Theme.radiusSmall
                visible: hasImage
            }
            Label {
                Layout.leftMargin: Theme.gapSmall
                text: (root.index + 1) + "."
                color: Theme.textSecondary
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: root.chapterName
                font.weight: Font.DemiBold
                maximumLineCount: 2
                Accessible.ignored: true
            }
            Icon {
                visible: root.tick && !root.loadingScreen
                name: "check_circle"
                color: Theme.accent
            }
            Spinner {
                Layout.preferredWidth: Theme.iconSize
                Layout.preferredHeight: Theme.iconSize
                visible: root.loadingScreen
                Accessible.ignored: true
            }
        }
    }
}
