import QtQuick
import Zintu.App
import Zintu.Reader

AppScene {
    VibrationHandler {}
    ReadingType {
        id: entry
        readingScreen: chat
        loadingScreen: cover
    }

    ReadingScreen {
        id: chat
        episodeLoadingScreen: cover
        onEpisodeEnded: chat.Back()
    }

    EpisodeLoadingScreen {
        id: cover
        onBack: entry.Back()
    }
}
