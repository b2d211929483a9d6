import QtQuick
import QtQuick.Layouts
import Zintu.Accounts
import Zintu.Core
import Zintu.Discovery
import Zintu.Reader

EpisodeEndScreenBase {
    id: root

    property real entered

    anchors.fill: parent
    visible: false
    opacity: entered
    episodeIcon: icon
    storyImage: cover
    nextEpisode: episodeCard
    nextStory: storyCard
    loginMenu: signUp

    Ease on entered { running: root.visible; from: 0; to: 1; duration: Theme.slow }

    SkipHandler { objectsToEnable: [signUpButton] }
    Backdrop {}
    Scroller {
        anchors.fill: parent
        visible: !signUp.visible
        contentHeight: Math.max(height, content.y + content.height + Theme.margin)
        boundsBehavior: Flickable.StopAtBounds

        ImageViewer {
            id: cover
            width: root.width
            height: content.y + icon.height + 3 * Theme.sectionGap
        }
        Shade { anchors { fill: cover; topMargin: content.y / 2; bottomMargin: -Theme.hairline } }
        ColumnLayout {
            id: content
            x: Theme.margin
            y: Math.max(Theme.sectionGap, root.height - height - Theme.sectionGap)
            width: root.width - 2 * x
            spacing: Theme.gapSmall

            ImageViewer {
                id: icon
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 264
                Layout.preferredHeight: 264
                Layout.bottomMargin: Theme.gapLarge
                radius: Theme.radiusLarge

                Rectangle {
                    anchors.fill: parent
                    radius: icon.radius
                    color: "transparent"
                    border { color: Theme.accent; width: 2 * Theme.hairline }
                }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
                    width: 84
                    height: width
                    radius: width / 2
                    color: Theme.accent
                    scale: root.entered

                    Icon { anchors.centerIn: parent; name: "check"; color: Theme.textOnAccent }
                }
            }
            Caption {
                Layout.alignment: Qt.AlignHCenter
                text: "Episode complete"
                color: Theme.accent
                font { weight: Font.Bold; capitalization: Font.AllUppercase; letterSpacing: 3 }
            }
            Heading {
                Layout.fillWidth: true
                text: root.episodeNameText
                font.pixelSize: Theme.displaySize
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 2
            }
            Caption {
                Layout.fillWidth: true
                text: root.readingScreen?.storyNameText ?? ""
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.gapLarge
                Layout.bottomMargin: Theme.gapLarge

                EndAction {
                    visible: root.showsLike
                    text: "Like"
                    toggles: true
                    on: root.likeToggle
                    iconName: on ? "favorite" : "favorite_border"
                    onClicked: root.Like(!root.likeToggle)
                }
                EndAction { text: "Comment"; iconName: "chat_bubble_outline"; onClicked: root.CommentPress() }
                EndAction { text: "Share"; iconName: "share"; onClicked: root.SharePress() }
                EndAction { text: "Home"; iconName: "home"; onClicked: root.OnHomePress() }
            }
            Heading {
                Layout.bottomMargin: Theme.gapSmall
                visible: root.hasNextEpisode || storyCard.isLoaded
                text: root.hasNextEpisode ? "Up next" : "Your next story"
            }
            UpNextCard {
                id: episodeCard
                Layout.fillWidth: true
                visible: root.hasNextEpisode
                numberText: root.episdeNumberText
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: storyCard.height
                visible: storyCard.isLoaded

                StoryRow {
                    id: storyCard
                    width: parent.width
                    onClicked: OnContinueFromEndsScreen()
                    onContinueClicked: OnContinueFromEndsScreen()
                }
            }
            Button {
                id: signUpButton
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: -Theme.gapLarge
                visible: false
                kind: Button.Quiet
                text: "Sign up to keep your place"
                onClicked: root.ShowLoginMenu()
            }
        }
    }
    EndCommentBox { panel: root }
    SignUpPopup {
        id: signUp
        storyID: root.storyId
        onSignedIn: { signUpButton.visible = false; root.OnSignedIn() }
    }
    SettleGuard {}
}
