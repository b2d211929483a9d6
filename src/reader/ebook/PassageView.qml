import QtQuick
import Zintu.Core
import Zintu.Reader
import Zintu.Runtime

// Every measure follows the text size, so that the page keeps its proportions.
PassageViewBase {
    id: root

    required property int em
    required property color ink
    readonly property real quotationIndent: isQuotation ? em : 0

    width: parent.width
    implicitHeight: (isRule ? 1.5 * em : words.y + words.height) + (listDepth > 0 ? 0.5 : 0.7) * em

    Rectangle {
        width: 2 * Theme.hairline
        height: words.y + words.height + 0.1 * root.em
        visible: root.isQuotation
        radius: width / 2
        color: Theme.accent
    }
    RichText {
        id: words
        x: root.quotationIndent + Math.min(root.listDepth, 4) * 1.4 * root.em
        y: root.headingLevel > 0 ? 0.8 * root.em : 0
        width: root.width - x
        visible: !root.isRule
        markup: root.markup
        color: root.ink
        font.family: Theme.bookFamily
        font.pixelSize: root.em * [1, 1.4, 1.2, 1.1, 1, 1, 1][root.headingLevel]
        font.italic: root.isQuotation
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * (root.headingLevel > 0 ? 1.3 : 1.5)
        // An item is heard with its bullet or number first, as it is read.
        Accessible.name: (root.marker !== "" ? root.marker + " " : "") + Markup.ToPlainText(root.markup)
        Accessible.role: root.headingLevel > 0 ? Accessible.Heading : Accessible.StaticText
    }
    RichText {
        anchors { right: words.left; rightMargin: 0.45 * root.em; top: words.top }
        visible: root.marker !== ""
        markup: root.marker
        color: Theme.accent
        font: words.font
        wrapMode: Text.NoWrap
        lineHeightMode: words.lineHeightMode
        lineHeight: words.lineHeight
        Accessible.ignored: true
    }
    Ornament {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0.75 * root.em
        visible: root.isRule
        ink: root.ink
    }
}
