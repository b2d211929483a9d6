import QtQuick
import Zintu.Community
import Zintu.Core

CommentViewBase {
    id: root

    property bool canReply: true
    property string postName: "comment" // As a screen reader says what is reported.
    readonly property real myHeight: Math.max(actions.y + actions.height, toggle.visible ? toggle.y + toggle.height : 0)

    width: parent.width
    implicitHeight: myHeight + fold.height
    replies: replyRows

    InsideRectEvent {
        anchors.fill: parent
        visible: !root.isInView
        delayTime: 0.05
        onInsideAction: root.LoadImage()
    }
    UserPicture {
        id: picture
        y: Theme.gap
        width: root.isChild ? 76 : 96
        source: root.photo
    }
    RichText {
        id: comment
        anchors { left: picture.right; leftMargin: Theme.gap; right: parent.right }
        y: Theme.gap
        markup: root.nameText
        lineHeight: 1.1
    }
    Item {
        id: actions
        anchors { left: comment.left; right: parent.right; top: comment.bottom; topMargin: -Theme.gapSmall }
        height: Theme.touchTarget - Theme.gap

        Caption {
            id: age
            anchors.verticalCenter: parent.verticalCenter
            text: root.timeText
            color: Theme.textMuted
        }
        CommentAction {
            anchors { left: age.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            visible: root.canReply
            text: "Reply"
            onClicked: root.Reply()
            Accessible.description: root.authorName ? "To " + root.authorName : ""
        }
        IconButton {
            anchors { right: parent.right; rightMargin: -Theme.gapLarge; verticalCenter: parent.verticalCenter }
            text: "Report"
            iconName: "flag"
            Accessible.description: root.authorName ? root.authorName + "'s " + root.postName : ""
            iconSize: Theme.bodySize
            color: Theme.textMuted
            onClicked: root.ReportComment()
        }
    }
    CommentAction {
        id: toggle
        anchors { left: comment.left; top: actions.bottom; topMargin: -Theme.gap }
        visible: text !== ""
        text: root.viewReplies
        onClicked: root.ShowReply()
        // Without the rule drawn before it.
        Accessible.name: root.isExpanded ? "Hide replies" : "View replies"
        Accessible.description: root.authorName ? "To " + root.authorName : ""
    }
    Item {
        id: fold

        property real opened: root.isExpanded ? 1 : 0

        anchors { left: comment.left; right: parent.right; rightMargin: -Theme.gapLarge }
        y: root.myHeight
        height: opened * replyRows.height
        visible: root.isExpanded || opened > 0
        clip: opened < 1

        Behavior on opened { Ease {} }

        Column {
            id: replyRows
            width: parent.width - Theme.gapLarge
        }
    }
}
