import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

// A wide picture, and below it the name and a button that goes on reading.
StoryItem {
    id: root

    implicitWidth: 720
    implicitHeight: cover.height + footer.height + 2 * Theme.gap
    iconType: StoryItemBase.RECT

    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.clicked()

        background: Rectangle {
            radius: cover.radius
            color: Theme.surface
        }

        StoryCover {
            id: cover
            width: root.width
            height: width * 9 / 16
            radius: Theme.radius
            card: root
        }
    }
    RowLayout {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; leftMargin: Theme.radius }
        spacing: Theme.gapSmall

        ColumnLayout {
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: root.nameText
                font.weight: Font.DemiBold
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            Caption { text: root.totalEpisodesText }
        }
        Chip {
            toggles: false
            text: root.continueText
            Accessible.description: root.nameText // Which story it starts.
            onClicked: root.continueClicked()
        }
    }
}
