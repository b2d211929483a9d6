import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Runtime

HomeExploreMenuBase {
    id: root

    // What the open genre bar covers of the page.
    readonly property real barRoom: genreBar.visible ? layout.maxHeight : 0
    // What a search or the genres found of the library, while they leave some of it out.
    readonly property string found: library.shownCount >= library.count ? ""
        : library.shownCount === 1 ? "1 story found" : library.shownCount + " stories found"

    storyList: library
    categoryMenu: genreBar
    featuredStoriesListViewer: featured.strip
    featuredStoriesCoverListViewer: featured.covers
    mystoryListViewer: readingList
    libraryScrollView: libraryView
    homeScreenLayout: layout
    pullToRefresh: pull
    deepLinkStory: opener
    onFiltered: { libraryView.view.contentY = 0; toLibrary.restart() }

    DeepLinkStory {
        id: opener
        isHomeScreen: true
        loadingScreen: linkCover
    }
    HomeScreenLayout {
        id: layout
        contentPanel: page.contentItem
        targetPanel: genrePanel
        categoryMenu: genreBar
        onSettle: offset => { toRest.to = offset; toRest.restart() }
    }
    LatestStoriesScrollView {
        fullScreenRectTransform: page
        targetRect: libraryView
        offset: root.barRoom
    }

    Scroller {
        id: page
        anchors { fill: parent; topMargin: header.height }
        contentHeight: libraryView.y + libraryView.height
        onNormalizedPositionChanged: layout.OnScroll(normalizedPosition)
        onMovementEnded: layout.OnScrollRested()
        onDragStarted: { toLibrary.stop(); toRest.stop() }
        onWheeled: { toLibrary.stop(); toRest.stop() }

        Ease on contentY { id: toLibrary; running: false; to: page.contentHeight - page.height; duration: Theme.slow }
        Ease { id: toRest; target: page; property: "contentY" }

        Column {
            id: upperPanel

            Item {
                id: blank
                width: page.width
                height: root.barRoom
                visible: !root.showsFeatured
            }
            FeaturedStories {
                id: featured
                width: page.width
                height: 1500
                visible: root.showsFeatured
                onFeatureRequested: storyID => root.SetCurrentFeatureStory(storyID)
            }
            StoryShelf {
                id: readingList
                width: page.width
                height: 725
                visible: root.showsMyStories
                titleText: "My stories"
                orderByUpdateDate: false
                storyItemPrefab: WideStoryCard {
                    id: card
                    onClicked: card.OnSelectStory()
                    onContinueClicked: card.OnContinue()
                }
            }
        }
        ScrollRectLatestStory {
            id: libraryView
            y: upperPanel.height
            width: page.width
            page: page
            contentHeight: library.height + Theme.margin

            StoryGrid {
                id: library
                width: page.width
            }
            NoStories {
                width: page.width
                visible: pull.hasLoaded && library.shownCount === 0
                isFiltered: library.count > 0
            }
            EmptyState {
                y: Theme.barHeight
                width: page.width
                visible: pull.hasFailed
                iconName: "cloud_off"
                title: "No internet connection"
                detail: "Please check your internet connection and try again"

                RetryButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    onRetried: root.Refresh()
                }
            }
        }
    }

    PullToRefresh {
        id: pull
        anchors { top: genrePanel.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        view: page
        onTriggered: root.Refresh()
    }
    HomeHeader {
        id: header
        width: root.width
        searchText: root.searchInput
        found: root.found
        onSearched: text => root.OnSearchValueChange(text)
    }
    LerpRectSize {
        id: genrePanel
        y: header.height
        width: root.width
        clip: true
        // Drawn after the header, and heard after it too, but before the stories that it filters.
        ScreenReader.header: true

        GenreBar {
            id: genreBar
            anchors.bottom: parent.bottom
            width: root.width
            height: layout.maxHeight
            visible: root.showsGenres && hasGenres
            isOpen: genrePanel.height > 0
            title: root.categoryMenuText
            found: root.found
            onTogglesChanged: root.OnCategoryFilterApply()

            Backdrop { z: -1; ScreenReader.covers: false }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.loadingScreen
        sourceComponent: LoadinScrenWithProgress { waitFotSecondsSpeed: root.loadingSeconds / 200 }
    }
    BusyCover {
        id: linkCover
        visible: false
        color: Theme.background
    }
}
