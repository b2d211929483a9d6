import QtQuick
import Zintu.Core

// A round button that shows only an icon. Give it a `text` all the same: that is its accessible name.
Pressable {
    id: button

    property string iconName
    property int iconSize: Theme.iconSize
    property color color: Theme.text
    property color fill: "transparent"

    background: Rectangle {
        radius: height / 2
        color: button.down || button.visualFocus ? Qt.tint(button.fill, Theme.highlight) : button.fill
    }

    contentItem: Icon {
        name: button.iconName
        size: button.iconSize
        color: button.color
    }
}
