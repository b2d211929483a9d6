import QtQuick
import Zintu.Core
import Zintu.Discovery

// A large cover with its title picture and its button, as one card of a StoryStack.
StoryItem {
    id: root

    readonly property alias isInFront: stackItem.isInFront

    implicitWidth: 840
    implicitHeight: width * 5 / 4
    iconType: StoryItemBase.COVER
    categoryItem: genre

    CategoryItem { id: genre }
    StackItem {
        id: stackItem
        width: root.width
        height: root.height
        radius: Theme.radiusLarge

        StoryCover {
            anchors.fill: parent
            radius: stackItem.radius
            card: root
            showsBadge: false
        }
        Shade {
            anchors { fill: parent; topMargin: root.height / 2 }
            radius: stackItem.radius
            tint: Theme.glass
        }
        Pressable {
            anchors.fill: parent
            visible: stackItem.isInFront
            text: root.nameText
            chooses: true
            on: stackItem.isInFront
            onClicked: root.clicked()
        }
        StoryNameViewer {
            id: title
            anchors { horizontalCenter: parent.horizontalCenter; bottom: facts.top; bottomMargin: 4 }
            width: 0.7 * root.width
            height: width / 3
            source: root.nameImage
        }
        Heading {
            anchors.fill: title
            visible: title.isLoaded && !title.hasImage
            text: root.nameText
            font.pixelSize: Theme.titleSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
        Caption {
            id: facts
            anchors { horizontalCenter: parent.horizontalCenter; bottom: button.top; bottomMargin: Theme.gap }
            visible: stackItem.isInFront
            text: [genre.nameText, root.totalEpisodesText].filter(Boolean).join("  ·  ")
            color: Theme.text
        }
        Button {
            id: button
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.radiusLarge + 4 }
            width: 420
            height: Theme.touchTarget
            visible: stackItem.isInFront
            text: root.continueText
            iconName: "play_arrow"
            Accessible.description: root.nameText // Which story it starts.
            onClicked: root.continueClicked()
        }
    }
}
