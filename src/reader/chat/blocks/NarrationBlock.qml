import QtQuick
import Zintu.Core
import Zintu.Reader

// A line of narration, on a card in the middle.
BlockViewer {
    id: root

    bubbleResizer: card

    BubbleResizer {
        id: card
        x: (root.width - width) / 2
        view: root
        maxWidth: 2 * Theme.sectionGap
        radius: Theme.radius
        text.x: (width - text.width) / 2
        text.width: adjustedWidth - 2 * inset
        text.horizontalAlignment: Text.AlignHCenter
        text.font.family: Theme.bookFamily

        ThemeMode { darkMode: Theme.narration; lightMode: Theme.narrationLight }
        ThemeMode { parent: card.text; darkMode: Theme.text; lightMode: Theme.ink }
    }
}
