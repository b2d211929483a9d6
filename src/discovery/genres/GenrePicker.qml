import QtQuick
import Zintu.Core
import Zintu.Discovery
import Zintu.Runtime

// Asks a new user for a genre, and opens one of its stories.
CategoryMenu {
    id: root

    isMain: true
    parentContent: tiles
    loadingScreen: busy
    deepLinkStory: opener
    categoryItemPrefab: GenreTile {}

    DeepLinkStory {
        id: opener
        isHomeScreen: true
        loadingScreen: busy
    }
    ResizeChildWidth {
        parentRect: root
        childRects: tiles.children
        margin: Theme.margin
        space: tiles.spacing / 2
    }

    Backdrop {}
    Scroller {
        anchors { fill: parent; topMargin: Theme.barHeight; bottomMargin: root.height - next.y + Theme.gap }
        contentHeight: content.height

        Column {
            id: content
            x: Theme.margin
            width: root.width - 2 * x
            topPadding: Theme.gapLarge
            spacing: Theme.gap

            Heading {
                width: parent.width
                text: "What do you feel like reading?"
                font.pixelSize: Theme.displaySize
                font.weight: Font.ExtraBold
            }
            Label {
                width: parent.width
                bottomPadding: Theme.gapLarge
                text: "Pick a genre, and we'll open a story for you."
                color: Theme.textSecondary
            }
            Grid {
                id: tiles
                columns: 2
                spacing: Theme.gap
            }
        }
    }
    Wordmark {
        x: Theme.margin
        anchors.verticalCenter: skip.verticalCenter
        size: Theme.titleSize
        ScreenReader.header: true
    }
    Button {
        id: skip
        anchors { right: parent.right; top: parent.top; margins: Theme.gap }
        kind: Button.Quiet
        text: "Skip"
        onClicked: root.Skip()
        ScreenReader.header: true
    }
    Button {
        id: next
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        enabled: root.isOkEnabled
        kind: Button.Secondary
        text: root.okButtonText
        onClicked: root.Ok()
    }
    BusyCover {
        id: busy
        visible: false
    }
}
