import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Legacy

ExploreMenuBase {
    id: root

    readonly property bool hasFeature: storyImage !== ""
    readonly property real foldRange: hasFeature ? layout.maxHeight - layout.minHeight : 0

    storyList: library
    categoryMenu: genreBar
    pullToRefresh: pull
    onFiltered: page.contentY = root.foldRange

    RespnsiveLayout {
        id: layout
        contentPanel: page.contentItem
        targetPanel: banner
        minHeight: 400
        maxHeight: 900
    }
    StoriesCounter {
        id: counter
        storyList: library
    }
    Scroller {
        id: page
        anchors { fill: parent; topMargin: header.height }
        contentHeight: Math.max(content.y + content.height, height + root.foldRange)
        onNormalizedPositionChanged: layout.OnScroll(normalizedPosition)

        Column {
            id: content
            y: (root.hasFeature ? layout.maxHeight : 0) + genres.height
            bottomPadding: Theme.margin

            StoryGrid {
                id: library
                width: root.width
                visible: pull.hasLoaded
            }
            NoStories {
                width: root.width
                visible: pull.hasLoaded && library.shownCount === 0
                isFiltered: library.count > 0
            }
        }
        Caption {
            anchors { right: content.right; top: content.top; margins: Theme.margin; topMargin: Theme.gapLarge }
            visible: library.count > 0 && library.titleText !== ""
            text: counter.counterText
        }
        LoadState {
            y: content.y
            width: root.width
            isLoading: !pull.hasLoaded
            hasFailed: pull.hasFailed
            onRetried: root.Refresh()
        }
        // It stays in view above the library. A drag on it scrolls the page, and a tap goes no further.
        MouseArea {
            y: Math.max(0, page.contentY)
            width: root.width
            height: genres.y + genres.height

            LerpRectSize {
                id: banner
                width: root.width
                height: layout.maxHeight
                visible: root.hasFeature

                FeaturedBanner {
                    anchors.fill: parent
                    menu: root
                }
            }
            Rectangle {
                id: genres
                y: banner.visible ? banner.height : 0
                width: root.width
                height: genreBar.visible ? genreBar.height + Theme.gapSmall : 0
                color: Theme.background

                GenreBar {
                    id: genreBar
                    width: root.width
                    visible: hasGenres
                    title: "Genres"
                    onTogglesChanged: root.OnCategoryFilterApply()
                }
            }
        }
    }
    PullToRefresh {
        id: pull
        anchors { top: page.top; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        view: page
        threshold: 100
        onTriggered: root.Refresh()
    }
    HomeHeader {
        id: header
        width: root.width
        searchText: root.searchInput
        onSearched: text => root.OnSearchValueChange(text)
    }
}
