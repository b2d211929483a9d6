import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery
import Zintu.Legacy

// The explore screen's featured story. What it says stands at its foot, so that it can shrink from above.
Rectangle {
    id: banner

    required property ExploreMenuBase menu

    color: Theme.background
    clip: true

    ImageViewer {
        anchors.bottom: parent.bottom
        width: banner.width
        height: 900
        source: banner.menu.storyImage
    }
    Shade {
        anchors.bottom: parent.bottom
        width: banner.width
        height: 520
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Heading {
            Layout.fillWidth: true
            text: banner.menu.storyNameText
            font.pixelSize: Theme.displaySize
            font.weight: Font.ExtraBold
            maximumLineCount: 2
        }
        RowLayout {
            spacing: 0

            // Each count tends to be shorter than the one before it.
            CustomHorizontalLayoutGroup {
                Layout.fillWidth: true
                spacing: Theme.gap

                StoryCount { iconName: "visibility"; unit: "views"; text: banner.menu.viewCountText }
                StoryCount { iconName: "favorite"; unit: "likes"; text: banner.menu.likeCountText }
                StoryCount { iconName: "chat_bubble"; unit: "reviews"; text: banner.menu.reviewsCountText }
            }
            Button {
                Layout.preferredHeight: Theme.touchTarget
                text: banner.menu.continueText
                iconName: "play_arrow"
                onClicked: banner.menu.OnContinue()
            }
        }
        ProgressBar {
            Layout.fillWidth: true
            visible: banner.menu.showsProgress
            value: banner.menu.progressImage
        }
    }
}
