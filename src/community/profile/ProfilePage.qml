import QtQuick
import Zintu.Community
import Zintu.Core
import Zintu.Discovery

ProfilePageBase {
    id: root

    property bool isOwn: false
    property alias actions: header.actions
    property alias bannerActions: bar.actions
    property alias footer: footerColumn.data
    readonly property int tab: tabBar.selectedIndex

    signal back

    anchors.fill: parent
    photo: header.photo
    backgroundImage: header.background
    storyListViewer: readingList.list
    followingStoriesListViewer: followedStories.list
    mySeriesList: series
    followersList: people.followers
    followingList: people.following
    activityFeedList: feed
    tabs: tabBar
    onCleared: view.contentY = 0

    ActivityCounter {
        id: feedCounter
        list: feed
        prefix: "Activity"
    }
    Backdrop {}
    Scroller {
        id: view
        anchors { fill: parent; bottomMargin: composeBar.visible ? composeBar.height : 0 }
        contentHeight: content.height

        Column {
            id: content
            width: root.width
            bottomPadding: Theme.margin

            ProfileHeader {
                id: header
                name: root.nameText || (root.isOwn ? "Guest" : "Reader")
                bio: root.bioText
            }
            Tabs {
                id: tabBar
                width: parent.width

                Tab { objectName: "Library" }
                Tab { visible: false }
                Tab { objectName: "People"; visible: !root.isCreator }
                Tab { visible: false }
                Tab { objectName: "Series"; visible: root.isCreator }
                Tab { objectName: feedCounter.counterText; visible: root.isCreator }
            }
            ProfileShelf {
                id: readingList
                visible: root.tab === ProfilePageBase.LibraryTab
                title: "Reading list"
                emptyText: root.isOwn ? "Stories that you start to read show here." : "Nothing read yet."
                emptyIcon: "auto_stories"
            }
            ProfileShelf {
                id: followedStories
                visible: readingList.visible && root.isOwn
                title: "Followed stories"
                emptyText: "Follow a story from its cover to keep it here."
                emptyIcon: "bookmark_border"
            }
            // A creator has no tab for these, so they follow the stories.
            FollowLists {
                id: people
                visible: root.tab === (root.isCreator ? ProfilePageBase.LibraryTab : ProfilePageBase.PeopleTab)
                topPadding: Theme.gap
                onUserSelected: userID => root.userSelected(userID)
            }
            Column {
                visible: root.tab === ProfilePageBase.SeriesTab
                topPadding: Theme.gapLarge

                StoryGrid {
                    id: series
                    width: root.width
                }
                EmptyState {
                    width: root.width
                    visible: series.count === 0 && series.isFilled
                    iconName: "auto_stories"
                    title: "No series yet"
                }
            }
            ActivityFeedView {
                id: feed
                visible: root.tab === ProfilePageBase.FeedTab
                onThreadOpened: view.contentY = Math.min(view.contentY, tabBar.y - bar.height)
            }
            Column {
                id: footerColumn
                width: parent.width
                visible: !feed.visible
                topPadding: Theme.sectionGap
            }
        }
    }
    ProfileBar {
        id: bar
        title: header.name
        // Solid before the picture slides under the buttons.
        isSolid: view.contentY > header.pictureTop - height
        onBack: root.back()
    }
    ComposeBar {
        id: composeBar
        anchors.bottom: parent.bottom
        visible: feed.visible && feed.isSignedIn
        list: feed
    }
}
