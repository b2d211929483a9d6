import QtQuick
import Zintu.Community
import Zintu.Core

// Stands in for a screen's content: a turning book while that loads, and another try once that has failed.
Item {
    id: root

    property bool isLoading
    property bool hasFailed

    signal retried

    y: Theme.barHeight

    Rotate {
        x: (root.width - width) / 2
        y: Theme.barHeight
        width: book.width
        height: book.height
        visible: root.isLoading && !root.hasFailed

        Icon {
            id: book
            name: "auto_stories"
            size: Theme.touchTarget
            color: Theme.accent
        }

        Accessible.role: Accessible.Indicator
        Accessible.name: "Loading"
    }
    LoadFailure {
        width: root.width
        visible: root.hasFailed
        onRetried: root.retried()
    }
}
