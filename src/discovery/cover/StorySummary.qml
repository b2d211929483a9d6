import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

// The part of the cover page between its picture and its tabs.
ColumnLayout {
    id: summary

    required property StoryCoverMenuBase menu
    readonly property alias creatorPanel: creator
    readonly property alias description: foldable

    signal commentRequested
    signal profileRequested(string userID)

    spacing: Theme.gap

    Heading {
        Layout.fillWidth: true
        text: summary.menu.storyNameText
        font.pixelSize: Theme.displaySize
        font.weight: Font.ExtraBold
        maximumLineCount: 3
    }
    Row {
        Layout.topMargin: -Theme.gapSmall
        Layout.preferredHeight: Theme.headingSize
        spacing: Theme.gapLarge

        Caption {
            visible: text !== ""
            text: creator.genreText
            color: Theme.accent
            font.weight: Font.DemiBold
        }
        StoryCount { iconName: "visibility"; unit: "views"; text: summary.menu.viewCountText }
        StoryCount { iconName: "favorite"; unit: "likes"; text: summary.menu.likeCountText }
        StoryCount { iconName: "chat_bubble"; unit: "reviews"; text: summary.menu.reviewsCountText }
    }
    ProgressBar {
        Layout.fillWidth: true
        visible: value > 0
        value: summary.menu.progressImage
    }
    RowLayout {
        spacing: Theme.gap

        Button {
            Layout.fillWidth: true
            text: summary.menu.continueText
            iconName: "play_arrow"
            onClicked: summary.menu.isReadscreen ? summary.menu.OnContinueFromReadinScreen() : summary.menu.OnContinueSelect()
        }
        RoundButton {
            visible: summary.menu.showsLikeButton
            text: "Like"
            iconName: summary.menu.isLiked ? "favorite" : "favorite_border"
            color: summary.menu.isLiked ? Theme.accent : Theme.text
            onClicked: summary.menu.Like()
            toggles: true
            on: summary.menu.isLiked
        }
        RoundButton {
            visible: summary.menu.showsReviewButtons
            text: "Read reviews"
            iconName: "chat_bubble_outline"
            onClicked: summary.menu.ShowReviews()
        }
        RoundButton {
            visible: summary.menu.showsReviewButtons
            text: "Write a review"
            iconName: "edit"
            onClicked: { summary.menu.ShowReviews(); summary.commentRequested() }
        }
    }
    FoldableText {
        id: foldable
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
    }
    RowLayout {
        spacing: Theme.gap

        StoryCoverCreatorPanel {
            id: creator
            Layout.fillWidth: true
            onProfileRequested: userID => summary.profileRequested(userID)
        }
        Button {
            Layout.preferredWidth: 340
            Layout.preferredHeight: Theme.touchTarget
            kind: Button.Secondary
            text: summary.menu.followButtonText
            iconName: summary.menu.isFollowing ? "bookmark" : "bookmark_border"
            onClicked: summary.menu.OnFollowPress()
        }
    }

    component RoundButton: IconButton {
        implicitWidth: Theme.controlHeight
        implicitHeight: Theme.controlHeight
        fill: Theme.raised
    }
}
