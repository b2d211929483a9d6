import QtQuick
import Zintu.Community
import Zintu.Core

ReviewsMenuBase {
    id: root

    required property Scroller page // The cover's, which scrolls before the reviews do.
    readonly property alias reviewCountText: counter.counterText

    commentsHandler: reviews
    onInputActivated: composeBar.input.forceActiveFocus()

    CommentsCounter {
        id: counter
        handler: reviews
    }
    ScrollRectLatestStory {
        id: reviewsViewport
        anchors { fill: parent; bottomMargin: composeBar.visible ? composeBar.height : prompt.height }
        page: root.page
        contentHeight: reviews.height + Theme.gap

        CommentsHandler {
            id: reviews
            emptyTitle: "No reviews yet"
            postName: "review"
            onThreadOpened: reviewsViewport.view.contentY = 0
        }
    }
    MouseArea {
        anchors.fill: reviewsViewport
        visible: root.isComposing
        onClicked: root.HideCommentLayout()

        Accessible.role: Accessible.Button
        Accessible.name: "Stop writing"
    }
    ComposePrompt {
        id: prompt
        anchors.bottom: parent.bottom
        visible: root.reviewBtn
        onClicked: root.AddCommentBtnPres()
    }
    ComposeBar {
        id: composeBar
        anchors.bottom: parent.bottom
        visible: root.isComposing && reviews.isSignedIn
        list: reviews
        postName: "review"
        Keys.onEscapePressed: root.HideCommentLayout()
    }
}
