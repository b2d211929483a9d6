import QtQuick
import Zintu.Community
import Zintu.Core
import Zintu.Discovery
import Zintu.Reader
import Zintu.Runtime

ReadingScreenBase {
    id: root

    anchors.fill: parent
    visible: false
    scriptReader: script
    parentContainer: column
    media: blockMedia
    textSceneHandler: textScene
    inputHandler: input
    blockActions: actions
    storyItem: card
    hasNextEpisode: endPanel.hasNextEpisode
    onOpened: endPanel.SetData()
    onEpisodeEnded: endPanel.visible = true
    onNextEpisodeDue: endPanel.nextEpisode.OnSelectFromeEndScreen()

    BlockMedia {
        id: blockMedia
        sceneImageViewer: background
        inlineImageViewer: inline
        fullScreenImageViewer: fullScreen
        blockAudio: sounds
        sceneAudio: music
        onDurationKnown: seconds => input.OnAfterAudioClip(seconds)

        AudioPlayer { id: sounds }
        AudioPlayer { id: music; isSceneAudio: true }
    }

    // What has a theme is hidden behind the settings, and so takes up the new theme when they close.
    Rectangle {
        id: page
        anchors.fill: parent
        visible: !settingsPanel.visible

        ThemeMode { darkMode: Theme.background; lightMode: Theme.paper }
    }
    SceneAspectRatio { id: background }
    InlineAspectRatio {
        id: inline
        y: textScene.visible ? textScene.height : 0
        Accessible.role: Accessible.Graphic
        Accessible.name: isVideo ? "Video" : "Picture"
        ScreenReader.pressesAs: zones.next
    }
    Item {
        anchors.fill: parent
        visible: page.visible

        TextSceneHandler { id: textScene; title: root.episodeNameText }
    }
    TapZones { id: zones; input: input }

    // The conversation scrolls away under the inline picture, but the newest bubble is never cut.
    Item {
        id: conversation
        y: Math.max(0, Math.min(inline.y + inline.height, column.footLine - column.newestHeight))
        width: root.width
        height: root.height - y
        visible: page.visible && fullScreen.opacity < 1
        clip: y > 0

        BlockColumn {
            id: column
            y: -conversation.y
            width: root.width
            height: root.height
            footLine: height - 3 * Theme.sectionGap
            goesOn: zones.next
            leftBlockPrefab: SpeechBlock { bubbleColor: Theme.outline }
            centerBlockPrefab: NarrationBlock {}
            rightBlockPrefab: SpeechBlock { isRight: true; bubbleColor: Theme.accent }
            onTapped: position => input.OnTapWithPosition(position)
            onLongPressed: view => root.ShowBlockActions(view)
        }
    }
    Shade {
        id: topblur
        width: parent.width
        height: 2 * Theme.barHeight
        visible: conversation.visible && conversation.y === 0 && !textScene.visible && !endPanel.visible
        rotation: 180
        // Over a picture a pale shade would look like fog, whatever the theme.
        tint: Qt.alpha(background.hasImage ? Theme.background : page.color, 0.7)
    }
    SceneAspectRatio {
        id: fullScreen
        // Heard as one, in place of the conversation it covers.
        Accessible.role: Accessible.Graphic
        Accessible.name: isVideo ? "Video" : "Picture"
        Accessible.description: "Press to go on"
        ScreenReader.pressesAs: zones.next
    }
    ScriptReader { id: script; progress: root.progressImages }

    InputHandler {
        id: input
        storyName: root.storyNameText
        episodeName: root.episodeNameText
        progress: root.progressImages
        settings: settingsPanel
        storyItem: card
        storyCoverMenu: about.cover
        blockActions: actions
        onAboutOpening: root.ReclaimPosition()
        onNextRequested: root.MoveNext(true)
        onPreviousRequested: root.MoveBack()
        onLeaveRequested: root.Back()

        StoryItemBase { id: card; visible: false }
        StoryPages {
            id: about
            isReadscreen: true
            clip: true
            cover.onClosed: about.otherProfile.visible = false
        }
        ReadingSettings {
            id: settingsPanel
            screenBrightness: brightness
            onTextSizeChanged: column.UpdateFont()
        }
    }
    BlockActions { id: actions; column: column; icons: script.reactions }
    EpisodeEndScreen { id: endPanel; readingScreen: root }
    ScreenBrightness { id: brightness }
}
