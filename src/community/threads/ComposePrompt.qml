import QtQuick
import Zintu.Core

// Stands where the compose bar will, and looks like it. Anchor it to the bottom of its screen.
Rectangle {
    id: prompt

    property string iconName: "edit"

    signal clicked

    width: parent.width
    height: button.height + 2 * Theme.gap
    color: Theme.surface

    Pressable {
        id: button
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        height: Theme.controlHeight
        horizontalPadding: Theme.gapLarge
        text: "Write a comment"
        onClicked: prompt.clicked()

        background: Rectangle {
            radius: Theme.radius
            color: Theme.raised
        }

        contentItem: Label {
            text: button.text
            color: Theme.textMuted
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true

            Icon {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: prompt.iconName
                size: Theme.headingSize
                color: Theme.textMuted
            }
        }
    }
}
