import QtQuick
import Zintu.Community

// A row of a feed: it shows its author's whole name, and loads the picture at once.
CommentView {
    longestName: -1
    isInView: true
}
