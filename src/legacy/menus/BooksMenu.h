#pragma once

#include "legacy/menus/BookItem.h"
#include "legacy/menus/ChaptersListMenu.h"
#include "legacy/views/ImageViewer.h"

namespace Zintu::Legacy {

/// The older generation's home: a tile for each book, and the selected one's picture, description and chapters.
class BooksMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BooksMenuBase)
    SHOWN(int, selectedBookIndex)
    SHOWN(QString, selectedBookTitle)
    SHOWN(QString, selectedBookDescription)
    SHOWN(QString, startReadingLabel)
    SHOWN(bool, hasBooks, true)
    SHOWN(bool, isStoryPage) // The selected book's chapters are open.
    SHOWN(bool, loadingScreen)
    WIRED(QQmlComponent, bookItem)
    WIRED(QQuickItem, grid)
    WIRED(Zintu::Legacy::ImageViewer, selectedBookTexture)
    WIRED(Zintu::Legacy::ChaptersListMenu, chaptersListMenu)

public:
    /// Opens a chapter after a moment, if the book has it.
    Q_INVOKABLE void OpenEpisodeFromBook(int bookIndex, int chapterIndex);

    Q_INVOKABLE void OnBookPress(int index);
    Q_INVOKABLE void OnStartReadingPress();
    /// Opens or closes the page of chapters.
    Q_INVOKABLE void OnSelectBook();
    Q_INVOKABLE void ShareBtnPress();

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override { loadingScreen = false; }

private:
    void GetBooksList();
    void SelectFromIndex(int index);
    void SetSelectedBookData(const BookItem& tile);
    void SetStartReadingLabel();
    void ShowLoading();
    void SettleLinks();

    QList<BookItem*> bookItemsList;
};

} // namespace Zintu::Legacy
