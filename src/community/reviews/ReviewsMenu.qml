import QtQuick
import Zintu.Community
import Zintu.Core

ReviewsMenuBase {
    id: root

    readonly property alias reviewCountText: counter.counterText
    readonly property alias reviewsViewport: page

    commentsHandler: reviews
    onInputActivated: composeBar.input.forceActiveFocus()

    CommentsCounter {
        id: counter
        handler: reviews
    }
    ThreadScroller {
        id: page
        anchors { fill: parent; bottomMargin: composeBar.visible ? composeBar.height : prompt.height }
        list: reviews

        CommentsHandler {
            id: reviews
            emptyTitle: "No reviews yet"
        }
    }
    MouseArea {
        anchors.fill: page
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
        Keys.onEscapePressed: root.HideCommentLayout()
    }
}
