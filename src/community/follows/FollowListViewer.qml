import QtQuick
import Zintu.Community
import Zintu.Core

FollowListViewerBase {
    id: root

    property alias emptyTitle: empty.title

    width: parent.width
    implicitHeight: count === 0 ? empty.height : rows.height
    parentContent: rows
    userItemPrefab: UserItem {}

    Column {
        id: rows
        x: Theme.margin
        width: parent.width - 2 * x
    }
    EmptyState {
        id: empty
        width: parent.width
        visible: root.count === 0
        iconName: "people_outline"
    }
}
