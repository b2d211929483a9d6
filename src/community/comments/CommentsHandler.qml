import QtQuick
import Zintu.Community

CommentsHandlerBase {
    id: root

    property alias emptyTitle: column.emptyTitle
    property alias emptyDetail: column.emptyDetail
    property string postName: "comment" // What one of its posts is called, as a screen reader says.

    width: parent.width
    implicitHeight: column.height
    parentContent: column.rows
    commentPrefab: CommentView { postName: root.postName }

    ThreadColumn {
        id: column
        list: root
        emptyTitle: "No comments yet"
        emptyDetail: "Be the first to say what you think."
    }
}
