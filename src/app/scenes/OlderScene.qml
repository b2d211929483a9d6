import QtQuick
import Zintu.Accounts as Accounts
import Zintu.Core
import Zintu.Legacy

// The older generation: books and chapters that live wholly in the bucket.
Item {
    anchors.fill: parent

    Accounts.AppsFlyerObjectScript {}
    Accounts.AppleLoginManager {}
    Accounts.GoogleLoginManager {}
    AccountManager {}
    Events {}
    FirebaseManager { id: catalogue }
    Manager {
        id: hub
        popup: dialog
        loadingScreen: cover
        booksMenu: books
        accountScreen: account
        episodeEndScreen: chapterEnd
        readingPanelItem: ReadingPanel {}
        readerLayer: readers
        onCatalogueWanted: catalogue.LoadData()
    }

    BooksMenu {
        id: books
        progressText: hub.progressLabel
        onProfilePressed: account.OnProfilePress()
    }
    Item {
        id: readers
        anchors.fill: parent
    }
    ChapterEndPanel {
        id: chapterEnd
        onChapterWanted: (book, chapter) => books.OpenEpisodeFromBook(book, chapter)
    }
    AccountScreen { id: account }
    Splash { id: cover }
    Popup { id: dialog }
}
