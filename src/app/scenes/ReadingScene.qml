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
    }

    EpisodeLoadingScreen {
        id: cover
        onBack: entry.Back()
    }
}
