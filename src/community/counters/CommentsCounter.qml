import QtQuick
import Zintu.Community

// Counts the threads of a list of comments.
RowCounter {
    required property CommentsHandler handler

    prefix: "Reviews"
    count: handler.count
}
