import QtQuick
import Zintu.Community
import Zintu.Core

CommentsScreenBase {
    id: root

    // No alias: Qt 6.4 crashes when one to a bindable enumeration is set.
    property int commentType: CommentsHandlerBase.BLOCKS

    anchors.fill: parent
    visible: false
    commentsHandler: comments
    subject: subjectColumn
    onVisibleChanged: page.contentY = 0

    CommentsCounter {
        id: counter
        handler: comments
        prefix: "Comments"
    }
    Backdrop {}
    TopBar {
        id: bar
        title: counter.counterText
        onBack: root.Back()
    }
    Scroller {
        id: page
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: composeBar.visible ? composeBar.top : guestBar.top }
        contentHeight: comments.y + comments.height + Theme.gap

        Column {
            id: subjectColumn
            width: root.width
        }
        CommentsHandler {
            id: comments
            y: subjectColumn.height
            commentType: root.commentType
            onThreadOpened: page.contentY = 0
        }
    }
    ComposeBar {
        id: composeBar
        anchors.bottom: parent.bottom
        visible: comments.isSignedIn
        list: comments
    }
    ComposePrompt {
        id: guestBar
        anchors.bottom: parent.bottom
        visible: !comments.isSignedIn
        iconName: "lock_outline"
        onClicked: root.NoLoginAddComment()
    }
}
