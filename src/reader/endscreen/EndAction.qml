import QtQuick
import Zintu.Core

// A round button of the end panel, with its name below it.
Pressable {
    id: button

    property alias iconName: glyph.name

    implicitWidth: 216
    implicitHeight: name.y + name.height

    Rectangle {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.controlHeight
        height: width
        radius: width / 2
        color: button.on ? Theme.accentSoft : Theme.raised
        border { color: Theme.text; width: button.visualFocus ? Theme.hairline : 0 }

        Icon {
            id: glyph
            anchors.centerIn: parent
            color: button.on ? Theme.accent : Theme.text

            // It grows in as the button turns on, and is whole at once as it turns off, also before it had grown.
            Ease on scale {
                running: button.on
                from: 0.4
                to: 1
                duration: Theme.slow
                easing.type: Easing.OutBack
                onRunningChanged: if (!running) glyph.scale = 1
            }
        }
    }
    Caption {
        id: name
        y: disc.height + Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.text
        Accessible.ignored: true
    }
}
