import QtQuick
import Zintu.Community
import Zintu.Core

// The rows of a thread list, or what stands in for them. It does not scroll by itself.
Column {
    id: column

    required property ThreadList list
    property alias emptyTitle: empty.title
    property alias emptyDetail: empty.detail
    readonly property alias rows: rows

    width: parent.width

    Column {
        id: rows
        x: Theme.margin
        width: parent.width - 2 * x
    }
    Item {
        width: parent.width
        height: 3 * Theme.touchTarget
        visible: column.list.count === 0 && column.list.isLoading

        Spinner { anchors.centerIn: parent }
    }
    EmptyState {
        id: empty
        width: parent.width
        visible: column.list.count === 0 && !column.list.isLoading && !column.list.hasFailed
        iconName: "chat_bubble_outline"
    }
    LoadFailure {
        width: parent.width
        visible: column.list.count === 0 && !column.list.isLoading && column.list.hasFailed
        onRetried: column.list.Reload()
    }
}
