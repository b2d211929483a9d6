import QtQuick
import Zintu.Community
import Zintu.Core

// Scrolls over a thread list, and brings a thread that the user has just opened into view.
Scroller {
    id: view

    required property ThreadList list

    contentHeight: list.y + list.height + Theme.gap

    Connections {
        target: view.list
        function onThreadOpened() { view.contentY = Math.min(view.contentY, view.list.y) }
    }
}
