import QtQuick
import Zintu.App
import Zintu.Reader

AppScene {
    VibrationHandler {}
    ReadingType {
        id: entry
        readingScreen: chat
        ebook: book
        loadingScreen: cover
    }

    ReadingScreen {
        id: chat
        episodeLoadingScreen: cover
    }

    EbookReader {
        id: book
        loadingScreen: cover
    }

    EpisodeLoadingScreen {
        id: cover
        onBack: entry.Back()
    }
}
