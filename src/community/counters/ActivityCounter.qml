import QtQuick
import Zintu.Community

// Counts the posts of a feed.
RowCounter {
    required property ActivityFeedView list

    prefix: "Story"
    count: list.count
}
