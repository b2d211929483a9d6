import QtQuick
import Zintu.Core
import Zintu.Discovery

// A genre in the picker: its picture, and its name below.
CategoryItem {
    id: root

    implicitHeight: picture.height + Theme.touchTarget

    Pressable {
        anchors.fill: parent
        text: root.nameText
        onClicked: root.CategorySelected()

        ImageViewer {
            id: picture
            width: root.width
            height: width * 5 / 6
            radius: Theme.radius
            source: root.categoryImage
        }
        Heading {
            anchors { top: picture.bottom; topMargin: Theme.gap - 4 }
            width: root.width
            leftPadding: Theme.gapSmall / 2
            text: root.nameText
            wrapMode: Text.NoWrap
            Accessible.ignored: true
        }
    }
}
