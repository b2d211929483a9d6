import QtQuick
import Zintu.Core
import Zintu.Reader

// One reaction of the block menu. Its `text` is the reaction's name.
Pressable {
    id: toggle

    property alias emoji: face.text

    objectName: text
    implicitWidth: Theme.controlHeight
    implicitHeight: Theme.controlHeight

    toggles: true
    Accessible.description: "React with " + text

    background: Rectangle {
        radius: height / 2
        color: toggle.on ? Theme.accentSoft : toggle.down || toggle.visualFocus ? Theme.highlight : "transparent"
        border { color: Theme.accent; width: toggle.on ? Theme.hairline : 0 }
    }

    Emoji {
        id: face
        anchors.centerIn: parent
        font.pixelSize: 72
    }
}
