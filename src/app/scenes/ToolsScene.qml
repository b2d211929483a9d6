import QtQuick
import Zintu.App
import Zintu.Community
import Zintu.Core

// The developers' tools, one card each.
AppScene {
    RememberedUser {}

    TopBar {
        id: bar
        title: "Tools"
        canGoBack: false
    }
    Scroller {
        anchors { fill: parent; topMargin: bar.height }
        contentHeight: tools.height

        Column {
            id: tools
            x: Theme.margin
            width: parent.width - 2 * x
            bottomPadding: Theme.margin
            spacing: Theme.gap

            DocumentTool {}
            ExportTool {}
        }
    }
}
