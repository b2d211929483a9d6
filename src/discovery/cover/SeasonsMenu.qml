import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Discovery

SeasonsMenuBase {
    id: root

    anchors.fill: parent
    visible: false
    contentParent: rows
    seasonItemPrefab: SeasonItem {
        width: rows.width
        onClicked: root.Close()
    }

    Sheet {
        title: root.storyNameText
        onDismissed: root.Close()

        Scroller {
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(contentHeight, root.height / 2)
            contentHeight: rows.height

            Column {
                id: rows
                width: root.width - 2 * Theme.margin
                spacing: Theme.gapSmall
            }
        }
    }
}
