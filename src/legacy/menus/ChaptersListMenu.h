#pragma once

#include "legacy/catalogue/LocalCopies.h"
#include "legacy/menus/ChapterListItem.h"

#include <QQmlComponent>

namespace Zintu::Legacy {

/// Lists the selected book's chapters, and opens one: first the book's avatars are fetched, then the chapter's files.
class ChaptersListMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ChaptersListMenuBase)
    SHOWN(QString, bookName)
    WIRED(QQmlComponent, chapterListItem)
    WIRED(QQuickItem, grid)

public:
    void SetData(const Book& shown);
    void Clear();
    /// Gives up the chapter that is being fetched.
    void Back();

    /// Opens the first chapter that has not been read, or else the first.
    void StartReading() { StartReadingFromIndex(GetLastReadChapter()); }
    /// Is refused while another chapter is being fetched.
    Q_INVOKABLE void StartReadingFromIndex(int index);
    bool IsDownloading() const { return selectedChapterItem != nullptr; }

    QList<ChapterListItem*> chapterListItems;

private:
    using Step = void (ChaptersListMenu::*)();

    int GetLastReadChapter() const;
    void DownloadAvatars();
    void AvatarsLoaded();
    void ChapterLoaded();
    /// Fetches one file of a stage. A failure counts as an answer, and the last answer starts what is `next`.
    void Fetch(const Media& file, Step next, std::function<void(const LoadedFile&)> keep);

    Book book;
    ChapterListItem* selectedChapterItem = nullptr; ///< The one being fetched.
    int m_unanswered = 0;
};

} // namespace Zintu::Legacy
