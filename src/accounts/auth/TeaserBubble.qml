import QtQuick
import Zintu.Core

// One message of the welcome panel's conversation. It rises into view as `shown` goes from 0 to 1.
Item {
    id: message

    property alias text: words.text
    property string speaker // Empty for the reader's own side.
    property string spoken: text.replace(/\n/g, " ") // What a screen reader says of the message, after its speaker.
    property real shown: 1
    readonly property bool isOwn: speaker === ""
    readonly property real arrival: Math.max(0, Math.min(1, shown))

    width: parent.width
    height: bubble.height
    opacity: arrival
    transform: Translate { y: Theme.gapLarge * Math.pow(1 - message.arrival, 2) }

    Rectangle {
        id: avatar
        anchors.bottom: parent.bottom
        visible: !message.isOwn
        width: 92
        height: width
        radius: width / 2
        color: Theme.accentSoft

        Heading {
            anchors.centerIn: parent
            text: message.speaker
            color: Theme.accent
            font.pixelSize: Theme.bodySize
            Accessible.ignored: true
        }
    }
    Rectangle {
        id: bubble
        x: message.isOwn ? parent.width - width : avatar.width + Theme.gap
        width: words.width + 2 * Theme.gapLarge
        height: words.height + 2 * Theme.radius
        radius: Theme.radiusLarge
        color: message.isOwn ? Theme.accent : Theme.raised

        // Squares off the corner at the speaker's side.
        Rectangle {
            x: message.isOwn ? parent.width - width : 0
            anchors.bottom: parent.bottom
            width: parent.radius
            height: width
            radius: Theme.gapSmall
            color: parent.color
        }
        Label {
            id: words
            anchors.centerIn: parent
            color: message.isOwn ? Theme.textOnAccent : Theme.text
            font.pixelSize: 44
            font.weight: Font.Medium
            lineHeight: 1.08
            elide: Text.ElideNone
            wrapMode: Text.NoWrap
            Accessible.name: (message.isOwn ? "You" : message.speaker) + ": " + message.spoken
        }
    }
}
