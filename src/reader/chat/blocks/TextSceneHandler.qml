import QtQuick
import Zintu.Core
import Zintu.Reader

TextSceneHandlerBase {
    id: root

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
