import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Legacy

// A wall of covers, wider and taller than the screen. It drifts down once, until the user takes over.
StoriesGridBase {
    id: root

    parentContent: rows
    horizontalLayout: Row { spacing: Theme.gap }
    storyImage: StoryItem {
        id: card
        width: 560
        height: width * 5 / 4
        iconType: StoryItemBase.COVER

        Pressable {
            anchors.fill: parent
            text: card.nameText
            onClicked: { drift.f = 0; card.OnSelectStory() }

            StoryCover {
                anchors.fill: parent
                radius: Theme.radius
                card: card
                showsBadge: false
            }
        }
        StoryNameViewer {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            height: width / 3
            source: card.nameImage
        }
    }

    TopBar {
        id: bar
        title: "Top Stories"
        canGoBack: false
    }
    Flickable {
        id: across
        anchors { fill: parent; topMargin: bar.height }
        contentWidth: down.width
        flickableDirection: Flickable.HorizontalFlick
        onDragStarted: drift.f = 0

        ScrollViewLayers {
            id: down
            width: Math.max(rows.width, across.width)
            height: across.height
            contentHeight: rows.height
            parentScrollRect: across
            onDragStarted: drift.f = 0

            Column {
                id: rows
                padding: Theme.margin
                topPadding: 0
                spacing: Theme.gap

                WheelHandler {
                    blocking: false
                    onWheel: drift.f = 0
                }
            }
        }
    }
    ScrollRectAutoScroll {
        id: drift
        visible: f > 0 && down.contentHeight > down.height
        view: down
        scrollSpeed: 0.15
    }
    LoadState {
        width: root.width
        isLoading: !root.hasLoaded
        hasFailed: root.hasFailed
        onRetried: root.Load()
    }
    NoStories {
        width: root.width
        visible: root.isEmpty
    }
}
