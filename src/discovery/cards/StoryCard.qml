import QtQuick
import Zintu.Core
import Zintu.Discovery

// A poster with its name below. A list may hold a thousand, so most of it is made only once it comes into view.
StoryItem {
    id: root

    readonly property real posterHeight: width * 3 / 2

    implicitWidth: 312
    implicitHeight: posterHeight + 124

    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.clicked()

        Rectangle {
            width: root.width
            height: root.posterHeight
            radius: Theme.radiusSmall
            color: Theme.raised
        }
        Loader {
            active: root.isVisiblToPlayer

            sourceComponent: Column {
                width: root.width

                StoryCover {
                    width: root.width
                    height: root.posterHeight
                    card: root
                }
                Caption {
                    width: root.width
                    topPadding: Theme.gapSmall + 4
                    text: root.nameText
                    color: Theme.text
                    font.weight: Font.DemiBold
                    wrapMode: Text.NoWrap
                    Accessible.ignored: true
                }
                Caption {
                    topPadding: 4
                    text: root.progressImage > 0 ? root.continueText : root.totalEpisodesText
                    color: root.progressImage > 0 ? Theme.accent : Theme.textMuted
                    font.pixelSize: Theme.smallSize
                }
            }
        }
    }
}
