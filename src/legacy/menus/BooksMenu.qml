import QtQuick
import QtQuick.Layouts
import Zintu.Core
import Zintu.Legacy
import Zintu.Runtime

BooksMenuBase {
    id: root

    property string progressText

    signal profilePressed

    anchors.fill: parent
    visible: false
    grid: shelf.row
    selectedBookTexture: homeScreen
    chaptersListMenu: chapters
    bookItem: BookItem {
        isSelected: index === root.selectedBookIndex
        onPressed: root.OnBookPress(index)
    }

    MediaView {
        id: homeScreen
        width: parent.width
        height: parent.height - shelf.height
    }
    Shade {
        width: parent.width
        height: 2 * Theme.barHeight
        rotation: 180
        tint: Theme.scrim
    }
    Shade {
        anchors { left: parent.left; right: parent.right; bottom: homeScreen.bottom }
        height: root.height / 2
    }
    Item {
        anchors.fill: parent
        visible: !root.isStoryPage
        enabled: !root.loadingScreen

        TopBar {
            canGoBack: false

            IconButton {
                text: "Share"
                iconName: "share"
                onClicked: root.ShareBtnPress()
            }
            IconButton {
                text: "Profile"
                iconName: "person_outline"
                onClicked: root.profilePressed()
            }
        }
        Wordmark {
            x: Theme.margin
            y: (Theme.barHeight - height) / 2
            size: Theme.titleSize
            ScreenReader.header: true
        }
        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: !root.hasBooks
            iconName: "library_books"
            title: "No books yet"
            detail: "New books appear here as soon as they are published."
        }
        ColumnLayout {
            anchors { left: parent.left; right: parent.right; bottom: shelf.top; margins: Theme.margin }
            spacing: Theme.gap
            visible: root.hasBooks

            Heading {
                Layout.fillWidth: true
                text: root.selectedBookTitle
                font.pixelSize: Theme.displaySize
                maximumLineCount: 3
            }
            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                text: root.selectedBookDescription
                color: Theme.textSecondary
                lineHeight: 1.1
                maximumLineCount: 6
            }
            RowLayout {
                spacing: Theme.gap

                Button {
                    Layout.fillWidth: true
                    enabled: !chapters.isEmpty
                    text: root.startReadingLabel
                    onClicked: root.OnStartReadingPress()
                }
                Button {
                    kind: Button.Secondary
                    text: "Chapters"
                    onClicked: root.OnSelectBook()
                }
            }
        }
        SideScroller {
            id: shelf
            anchors.bottom: parent.bottom
            width: parent.width
            height: implicitHeight + Theme.gapLarge
        }
    }
    ChaptersListMenu {
        id: chapters
        visible: root.isStoryPage
        enabled: !root.loadingScreen
        onBackPressed: root.OnSelectBook()
    }
    ProgressCover {
        visible: root.loadingScreen
        text: root.progressText
        value: (parseInt(root.progressText) || 0) / 100
    }
}
