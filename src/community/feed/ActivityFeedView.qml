import QtQuick
import Zintu.Community

ActivityFeedViewBase {
    id: root

    width: parent.width
    implicitHeight: column.height
    parentContent: column.rows
    commentPrefab: CommentItem { canReply: root.isSignedIn }

    ThreadColumn {
        id: column
        list: root
        emptyTitle: "No posts yet"
        emptyDetail: "News from the author and notes from readers show here."
    }
}
