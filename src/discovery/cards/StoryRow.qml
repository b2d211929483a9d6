import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

// A poster beside all there is to say of the story, and its button. Give it a width.
StoryItem {
    id: root

    implicitHeight: Math.max(cover.height, details.height)
    categoryItem: genre

    CategoryItem { id: genre }
    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.clicked()

        StoryCover {
            id: cover
            width: 288
            height: width * 3 / 2
            card: root
        }
    }
    ColumnLayout {
        id: details
        anchors { left: parent.left; leftMargin: cover.width + Theme.gapLarge; right: parent.right }
        spacing: Theme.gapSmall / 2

        Heading {
            Layout.fillWidth: true
            text: root.nameText
            maximumLineCount: 2
            Accessible.ignored: true
        }
        Caption {
            Layout.fillWidth: true
            text: [genre.nameText, root.totalEpisodesText].filter(Boolean).join("  ·  ")
            color: Theme.accent
        }
        FoldableText {
            Layout.fillWidth: true
            text: root.descriptionText
            color: Theme.textSecondary
            font.pixelSize: Theme.captionSize
            opacity: root.showsDescription ? 1 : 0

            Behavior on opacity { Ease {} }
        }
        Chip {
            toggles: false
            lit: true
            text: root.continueText
            Accessible.description: root.nameText // Which story it starts.
            onClicked: root.continueClicked()
        }
    }
}
