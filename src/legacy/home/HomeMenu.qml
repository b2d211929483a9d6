import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Legacy
import Zintu.Runtime

HomeMenuBase {
    id: root

    readonly property alias titleItem: name // Where a screen reader starts.

    parentContent: rows
    pullToRefresh: pull
    linearStoryViewer: StoryShelf { width: root.width }
    verticalStoryViewer: StoryColumn { width: root.width }
    stackStoryViewer: StoryStack {
        width: root.width
        isPersonalized: true
        isReversedList: true // The last card lies on top.
        orderByUpdateDate: false
    }
    onRebuilt: page.contentY = 0

    Scroller {
        id: page
        anchors { fill: parent; topMargin: Theme.barHeight }
        contentHeight: rows.height

        Column {
            id: rows
            bottomPadding: Theme.margin
            spacing: Theme.gapLarge
        }
        LoadState {
            width: root.width
            isLoading: !pull.hasLoaded
            hasFailed: pull.hasFailed
            onRetried: root.Refresh()
        }
        NoStories {
            width: root.width
            visible: root.isEmpty
        }
    }
    Wordmark {
        id: name
        x: Theme.margin
        y: (Theme.barHeight - height) / 2
        size: Theme.titleSize
        ScreenReader.header: true
    }
    PullToRefresh {
        id: pull
        anchors { top: page.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        view: page
        threshold: 100
        onTriggered: root.Refresh()
    }
}
