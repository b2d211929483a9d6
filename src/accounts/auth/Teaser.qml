import QtQuick
import Zintu.Accounts
import Zintu.Core

// The opening of a story, which plays once and shrinks to the room that it is given.
Item {
    id: teaser

    property real played // How many of its lines have come.

    NumberAnimation on played { running: teaser.visible; from: 1; to: 5; duration: 4 * Theme.slow }

    Column {
        anchors.centerIn: parent
        width: teaser.width / scale
        scale: Math.max(0.5, Math.min(1, teaser.height / implicitHeight))
        spacing: Theme.radius

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: Theme.gapSmall
            text: "Tonight, 11:52"
            color: Theme.textMuted
        }
        TeaserBubble { shown: teaser.played; speaker: "M"; text: "Thanks for leaving\nthe porch light on." }
        TeaserBubble { shown: teaser.played - 1; text: "I'm not home yet." }
        TeaserBubble { shown: teaser.played - 2; speaker: "M"; text: "Then who just waved\nfrom your window?" }
        TeaserBubble { shown: teaser.played - 3; text: "•  •  •"; spoken: "typing" }
    }
}
