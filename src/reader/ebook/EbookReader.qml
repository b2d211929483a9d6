import QtQuick
import Zintu.Community
import Zintu.Core
import Zintu.Reader

EbookReaderBase {
    id: root

    anchors.fill: parent
    visible: false
    page: sheet
    episodeEndScreen: end
    storyCoverMenu: pages.cover

    Rectangle {
        anchors.fill: parent
        visible: root.isOpen

        ThemeMode { darkMode: Theme.background; lightMode: Theme.paper }

        EbookPage {
            id: sheet
            anchors { fill: parent; topMargin: bar.height }
            ink: runningHead.color
            onNormalizedPositionChanged: root.OnSroll(normalizedPosition)

            Ebook_EpisodeEnd {
                id: end
                commentsScreen: comments
                creatorProfile: pages.otherProfile
                onNextEpisodeChosen: root.OpenNextEpisode()
            }
        }
        Item {
            id: bar
            width: parent.width
            height: Theme.touchTarget + Theme.gap

            IconButton {
                id: back
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                text: "Back"
                iconName: "arrow_back"
                color: Qt.alpha(sheet.ink, 0.7)
                onClicked: root.Back()
            }
            Label {
                id: runningHead
                anchors.centerIn: parent
                width: parent.width - 2 * (back.x + back.width)
                text: root.storyNameText
                opacity: 0.7
                font { family: Theme.bookFamily; italic: true }
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap

                ThemeMode { darkMode: Theme.inkOnDark; lightMode: Theme.ink }
            }
            ProgressBar {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 2 * Theme.hairline
                radius: 0
                color: Qt.alpha(sheet.ink, 0.1)
                value: root.currentProgress
            }
        }
    }
    CommentsScreen {
        id: comments
        commentType: CommentsHandlerBase.EPISODE
    }
    StoryPages { id: pages }
}
