import QtQuick
import Zintu.Core
import Zintu.Reader

TextSceneHandlerBase {
    id: root

    property string title // Stands in for a speaker during narration.

    component Portrait: AvatarViewer {
        property real away // From 0, in its place, to 1, past the edge of the screen.

        y: Theme.sectionGap + Theme.margin
        width: 380
        radius: Theme.radiusLarge

        Behavior on away { Ease { duration: Theme.slow } }
    }

    width: parent.width
    height: leftPortrait.y + leftPortrait.height + Theme.sectionGap
    visible: false
    leftCharacter: leftPortrait
    rightCharacter: rightPortrait

    Rectangle {
        id: topBar
        anchors.fill: parent

        ThemeMode { darkMode: Theme.narration; lightMode: Theme.narrationLight }
    }
    Label {
        x: Theme.sectionGap + (1 - leftPortrait.away) * (leftPortrait.width + Theme.gap)
        y: leftPortrait.y
        width: root.width - x - Theme.sectionGap - (1 - rightPortrait.away) * (rightPortrait.width + Theme.gap)
        height: leftPortrait.height
        text: root.speaker || root.title
        font { family: Theme.bookFamily; pixelSize: Theme.displaySize; italic: root.speaker === "" }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter

        ThemeMode { darkMode: Theme.text; lightMode: Theme.ink }
    }
    Portrait {
        id: leftPortrait
        x: Theme.sectionGap - away * (width + Theme.sectionGap)
        away: root.showsLeft ? 0 : 1
    }
    Portrait {
        id: rightPortrait
        x: root.width - (1 - away) * (width + Theme.sectionGap)
        away: root.showsRight ? 0 : 1
    }
}
