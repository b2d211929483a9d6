import QtQuick
import Zintu.Core
import Zintu.Reader

// Its children follow the text.
EbookPageBase {
    id: root

    required property color ink
    readonly property alias normalizedPosition: view.normalizedPosition
    default property alias ending: endColumn.data

    scrollRect: view
    contentParent: column
    paragraphText: PassageView { em: root.fontSize; ink: root.ink }
    inlineImageHolder: EbookPicture {}

    Scroller {
        id: view
        anchors.fill: parent
        contentHeight: endColumn.y + endColumn.height
        boundsBehavior: Flickable.StopAtBounds
        onContentHeightChanged: root.OnResized()
        onHeightChanged: root.OnResized()
        onContentYChanged: root.OnMoved()
        onMovementEnded: root.ShowArrivedPictures()

        Column {
            id: column
            x: Theme.sectionGap + Theme.gapSmall
            width: view.width - 2 * x
            topPadding: 2 * Theme.sectionGap
            bottomPadding: Theme.sectionGap

            Label {
                width: parent.width
                text: root.episodeNumberText
                color: Theme.accent
                horizontalAlignment: Text.AlignHCenter
                font { pixelSize: 0.66 * root.fontSize; weight: Font.DemiBold; capitalization: Font.AllUppercase; letterSpacing: 5 }
            }
            Label {
                width: parent.width
                topPadding: 0.4 * root.fontSize
                bottomPadding: 0.9 * root.fontSize
                text: root.episodeNameText
                color: root.ink
                horizontalAlignment: Text.AlignHCenter
                font { family: Theme.bookFamily; pixelSize: 1.8 * root.fontSize }
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.2 * font.pixelSize
            }
            Item {
                width: parent.width
                height: 2.2 * root.fontSize

                Ornament {
                    anchors.horizontalCenter: parent.horizontalCenter
                    ink: root.ink
                }
            }
        }
        // Never on the first screen, or a page that still waits for its pictures would count as read.
        Column {
            id: endColumn
            y: Math.max(column.height, view.height)
            width: view.width
        }
    }
}
