import QtQuick
import QtQuick.Layouts
import Zintu.Community
import Zintu.Core
import Zintu.Discovery
import Zintu.Reader

// It has the app's own colours in both reading themes: the book ends here.
Ebook_EpisodeEndBase {
    id: root

    signal nextEpisodeChosen

    component Inset: ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gapSmall
    }

    width: parent.width
    implicitHeight: content.height + content.y + Theme.margin
    endCommentsHandler: comments
    nextEpisode: next
    storiesListViewer: shelf

    CommentsCounter {
        id: counter
        handler: comments
        prefix: "Comments"
    }
    Rectangle {
        id: panel
        anchors { fill: parent; bottomMargin: -radius }
        radius: Theme.radiusLarge
        color: Theme.surface
    }
    ColumnLayout {
        id: content
        y: Theme.margin
        width: root.width
        spacing: Theme.gapLarge

        Inset {
            RowLayout {
                Layout.minimumHeight: Theme.touchTarget
                spacing: Theme.gap

                Heading {
                    Layout.fillWidth: true
                    text: counter.counterText
                }
                IconButton {
                    visible: root.isLikeKnown
                    text: "Like"
                    iconName: root.likeFill ? "favorite" : "favorite_border"
                    color: root.likeFill ? Theme.accent : Theme.text
                    fill: root.likeFill ? Theme.accentSoft : Theme.raised
                    toggles: true
                    on: root.likeFill
                    onClicked: root.OnLike()
                }
                Label {
                    Layout.leftMargin: -Theme.gapSmall
                    visible: root.isLikeKnown
                    text: root.likeCountText
                    color: root.likeFill ? Theme.accent : Theme.textSecondary
                    wrapMode: Text.NoWrap
                    Accessible.name: text + (text === "1" ? " like" : " likes")
                }
            }
        }
        // Only the newest show, or a long discussion would stand between the reader and the end of the page.
        Item {
            id: newest
            Layout.fillWidth: true
            Layout.topMargin: -Theme.gap
            Layout.bottomMargin: -Theme.gap
            implicitHeight: Math.min(comments.height, 7 * Theme.touchTarget)
            clip: true

            CommentsHandler {
                id: comments
                commentType: CommentsHandlerBase.EPISODE
                loadOnEnable: false
                onReplyRequested: { comments.CancelReply(); root.ViewAllComments() }
            }
            Shade {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 2 * Theme.touchTarget
                visible: comments.height > newest.height
                tint: panel.color
            }
        }
        Inset {
            Button {
                Layout.fillWidth: true
                kind: Button.Secondary
                text: comments.count > 0 ? "View all comments" : "Write a comment"
                onClicked: root.ViewAllComments()
            }
        }
        Inset {
            Layout.topMargin: Theme.gap
            visible: root.episdeNumberText !== ""

            RowLayout {
                Heading {
                    Layout.fillWidth: true
                    text: "Up next"
                }
                Caption { text: root.episdeNumberText }
            }
            EpisodeItem {
                id: next
                Layout.fillWidth: true
                onClicked: root.nextEpisodeChosen()
            }
        }
        StoryShelf {
            id: shelf
            Layout.fillWidth: true
            visible: count > 0
        }
        Inset {
            visible: root.authorNameText !== ""

            UserButton {
                Layout.fillWidth: true
                text: root.authorNameText
                detail: "About the author"
                photo: root.authorImage
                onClicked: root.AboutAuthor()
            }
        }
    }
}
