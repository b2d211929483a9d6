import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Runtime

StoryCoverMenuBase {
    id: root

    // What the reviews tab holds. It is as tall as the page below the tab bar.
    property alias reviews: reviewsPanel.data
    property alias reviewsTitle: secondTab.objectName
    // While a review is written, the page stands still and hides its share button.
    property bool isLocked: false
    // For a ScrollRectLatestStory in that tab.
    readonly property alias page: scroller

    signal commentRequested
    signal profileRequested(string userID)

    anchors.fill: parent
    visible: false
    tabesBar: tabBar
    episodesTab: firstTab
    seasonsMenu: seasonPicker
    episodeListViewer: episodes
    creatorPanel: summary.creatorPanel
    descriptionText: summary.description
    onOpened: { root.forceActiveFocus(); toTabs.stop(); scroller.cancelFlick(); scroller.contentY = 0 }
    onTabsWanted: toTabs.restart()

    Backdrop {}
    LerpRectSize {
        id: header
        width: root.width
        height: 1080
        clip: true

        ImageViewer {
            anchors.fill: parent
            placeholderColor: Theme.background
            source: root.storyImage
        }
    }
    ResponsiveScroll {
        id: responsive
        contentPanel: scroller.contentItem
        targetPanel: header
    }

    Scroller {
        id: scroller
        anchors { fill: parent; topMargin: topBar.height }
        contentHeight: tabBar.y + tabBar.height + (episodesPanel.visible ? episodesPanel.height : reviewsPanel.height)
        boundsBehavior: Flickable.StopAtBounds
        interactive: !root.isLocked
        onNormalizedPositionChanged: responsive.OnScroll(normalizedPosition)
        // A page too short to scroll is at 0 both before and after it springs back to its top.
        onContentYChanged: responsive.OnScroll(normalizedPosition)
        onDragStarted: toTabs.stop()

        // A share of the way, since the tabs may move while the page fills.
        property real towardsTabs
        Ease on towardsTabs { id: toTabs; running: false; from: scroller.contentY / tabBar.y; to: 1; duration: Theme.slow }
        onTowardsTabsChanged: contentY = towardsTabs * tabBar.y

        Shade {
            id: shade
            y: 1080 - topBar.height - height
            width: root.width
            height: 380
        }
        Rectangle {
            anchors { top: shade.bottom; topMargin: -Theme.hairline; bottom: parent.bottom }
            width: root.width
            color: Theme.background
        }
        StorySummary {
            id: summary
            x: Theme.margin
            y: shade.y + shade.height - 170
            width: root.width - 2 * x
            menu: root
            onCommentRequested: root.commentRequested()
            onProfileRequested: userID => root.profileRequested(userID)
        }
        Tabs {
            id: tabBar
            anchors { top: summary.bottom; topMargin: Theme.gap }
            width: root.width
            visible: root.showsTabs
            containers: [episodesPanel, reviewsPanel]

            Tab {
                id: firstTab
                objectName: "Episodes"
            }
            Tab {
                id: secondTab
                objectName: "Reviews"
                onClicked: root.tabsWanted()
            }
        }
        Column {
            id: episodesPanel
            anchors.top: tabBar.bottom
            width: root.width
            topPadding: Theme.gap
            bottomPadding: Theme.margin
            spacing: Theme.gapSmall

            Button {
                x: Theme.margin
                width: Math.min(implicitWidth, root.width - 2 * x)
                height: Theme.touchTarget
                visible: text !== ""
                kind: Button.Secondary
                text: root.selectSeasonText
                iconName: "expand_more"
                onClicked: root.SeasonSelect()
            }
            EpisodeListViewer {
                id: episodes
                width: root.width
                height: rows.height
                parentContent: rows
                episodeItemPrefab: EpisodeItem {
                    id: row
                    width: rows.width
                    onClicked: root.isReadscreen ? row.OnSelectFromReadingScreen() : row.OnSelect()
                }

                Column {
                    id: rows
                    x: Theme.margin
                    width: root.width - 2 * x
                }
            }
            EmptyState {
                width: root.width
                visible: title !== ""
                iconName: "auto_stories"
                title: root.noEpisodesText
            }
        }
        TabContainers {
            id: reviewsPanel
            anchors.top: tabBar.bottom
            width: root.width
            visible: false
            container: scroller
            layoutRects: [tabBar]
        }
    }

    Item {
        id: topBar

        readonly property real solidity: Math.max(0, Math.min(1, 1 + (scroller.contentY - summary.y) / height))

        width: root.width
        height: Theme.barHeight
        ScreenReader.header: true

        Rectangle {
            anchors.fill: parent
            color: Theme.background
            opacity: topBar.solidity
        }
        IconButton {
            id: backButton
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.isReadscreen // The reader's own bar closes it there.
            text: "Back"
            iconName: "arrow_back"
            fill: Theme.glass
            onClicked: root.Back()
        }
        Heading {
            anchors { left: backButton.right; right: shareButton.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            visible: scroller.contentY > summary.y + Theme.touchTarget
            text: root.storyNameText
            wrapMode: Text.NoWrap
        }
        IconButton {
            id: shareButton
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            visible: !root.isLocked
            text: "Share"
            iconName: "share"
            fill: Theme.glass
            onClicked: root.Share()
        }
    }
    SeasonsMenu {
        id: seasonPicker
        storyCoverMenu: root
    }
}
