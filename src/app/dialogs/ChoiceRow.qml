import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Runtime

// A row to choose from a list: an icon or a picture, its `text`, and a line of detail.
Pressable {
    id: row

    property string iconName
    property url picture
    property string detail

    verticalPadding: Theme.gapSmall

    contentItem: RowLayout {
        spacing: Theme.gap

        Rectangle {
            implicitWidth: Theme.touchTarget
            implicitHeight: Theme.touchTarget
            radius: Theme.radiusSmall
            color: row.visualFocus ? Theme.outline : Theme.raised

            Icon {
                anchors.fill: parent
                visible: !thumbnail.hasImage
                name: row.iconName
                color: Theme.accent
            }
            PictureFile {
                id: thumbnail
                anchors { fill: parent; margins: Theme.gapSmall / 2 }
                source: row.picture
                widest: Theme.touchTarget
            }
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.text
                wrapMode: Text.NoWrap
                Accessible.ignored: true
            }
            Caption {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                wrapMode: Text.NoWrap
            }
        }
    }
}
