import QtQuick
import Zintu.Community

// Counts the users of a follow list.
RowCounter {
    required property FollowListViewer list

    prefix: "Story"
    count: list.count
}
