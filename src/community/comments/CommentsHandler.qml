import QtQuick
import Zintu.Community

CommentsHandlerBase {
    id: root

    property alias emptyTitle: column.emptyTitle
    property alias emptyDetail: column.emptyDetail

    width: parent.width
    implicitHeight: column.height
    parentContent: column.rows
    commentPrefab: CommentView {}

    ThreadColumn {
        id: column
        list: root
        emptyTitle: "No comments yet"
        emptyDetail: "Be the first to say what you think."
    }
}
