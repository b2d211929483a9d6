import QtQuick
import Zintu.Core
import Zintu.Runtime

// A line of the block menu's action list.
Pressable {
    id: line

    property alias markup: label.markup
    property alias iconName: glyph.name

    width: parent.width
    height: Theme.controlHeight
    text: Markup.ToPlainText(markup)

    RichText {
        id: label
        x: Theme.gapLarge
        width: glyph.x - x
        anchors.verticalCenter: parent.verticalCenter
        Accessible.ignored: true
    }
    Icon {
        id: glyph
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        size: Theme.headingSize
        color: Theme.textSecondary
    }
}
