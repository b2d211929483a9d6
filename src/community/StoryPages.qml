import QtQuick
import Zintu.Community
import Zintu.Discovery

// A story's cover page with its reviews, and another user's profile. Each leads to the other: the later lies on top.
Item {
    id: pages

    readonly property alias cover: storyCover
    readonly property alias otherProfile: profile
    property alias isReadscreen: storyCover.isReadscreen
    property alias profileMenu: profile.profileMenu

    signal followChanged

    anchors.fill: parent

    StoryCoverMenu {
        id: storyCover
        reviewsTitle: reviewsMenu.reviewCountText
        isLocked: reviewsMenu.hidesObjects
        onOpened: { profile.z = -1; reviewsMenu.FetchComments() }
        onCommentRequested: reviewsMenu.AddCommentBtnPres()
        onProfileRequested: userID => profile.LoadUserData(userID)
        onFollowChanged: pages.followChanged()

        reviews: ReviewsMenu {
            id: reviewsMenu
            anchors.fill: parent
            page: storyCover.page
            tabs: storyCover.tabesBar
            onRoomWanted: storyCover.tabsWanted()
        }
    }
    OtherUserProfileMenu {
        id: profile
        onOpened: z = 1
    }
}
