import QtQuick
import Zintu.Core
import Zintu.Legacy
import Zintu.Runtime

BookItemBase {
    id: root

    property bool isSelected

    signal pressed

    width: 280
    height: width + 2.5 * Theme.captionSize + Theme.gapSmall
    bookIconUITexture: thumbnail

    Pressable {
        anchors.fill: parent
        text: root.bookName
        onClicked: root.pressed()
        Accessible.selectable: true
        Accessible.selected: root.isSelected

        Rectangle {
            width: root.width
            height: width
            radius: Theme.radius + Theme.gapSmall
            color: root.outline
            border { color: Theme.text; width: Theme.hairline }
            visible: root.isSelected
        }
        Rectangle {
            x: Theme.gapSmall
            y: x
            width: root.width - 2 * x
            height: width
            radius: Theme.radius
            color: Theme.raised

            Caption {
                anchors.centerIn: parent
                visible: text !== ""
                text: root.loadingLabel
            }
            Picture {
                id: thumbnail
                anchors.fill: parent
                radius: Theme.radius
            }
        }
        Caption {
            y: root.width + Theme.gapSmall
            width: root.width
            text: root.bookName
            color: root.isSelected ? Theme.text : Theme.textSecondary
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            Accessible.ignored: true
        }
    }
}
