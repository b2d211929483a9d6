/*
 * Builds a tile for each book and keeps the selected book's details, the chapter list and the
 * hub's current book in step. Selection runs through SelectFromIndex, whether it comes from a new
 * catalogue, a press or a request for an episode. A tile that finishes loading later refreshes the
 * details if it is still the selected one.
 */
#include "legacy/menus/BooksMenu.h"

#include "config/AppState.h"
#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Items.h"
#include "platform/services/Attribution.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

constexpr double pauseBetweenChapters = 1;
constexpr int linksSettled = -5;

} // namespace

void BooksMenu::OnStart()
{
    GetBooksList();
    connect(Manager::Instance(), &Manager::catalogueChanged, this, &BooksMenu::GetBooksList);
    // Queued, so SettleLinks runs from the event loop, after the signal's direct receivers.
    for (const auto arrival : {&Attribution::conversionDataReceived, &Attribution::appOpenAttributed})
        connect(Services::Current().attribution.get(), arrival, this, &BooksMenu::SettleLinks, Qt::QueuedConnection);
}

void BooksMenu::OnEnable()
{
    SetStartReadingLabel();
    SettleLinks();
}

void BooksMenu::SettleLinks()
{
    // Links name stories of the current generation, so none opens a chapter.
    if (AppState::isLoaded > 0)
        AppState::isLoaded = linksSettled;
}

void BooksMenu::GetBooksList()
{
    DestroyAll(bookItemsList);
    chaptersListMenu->Clear();
    selectedBookTexture->SetTexture({});
    for (const Book& book : Manager::Instance()->catalogue.books) {
        auto* tile = Instantiate<BookItem>(bookItem, grid);
        tile->SetData(int(bookItemsList.size()), book);
        bookItemsList.append(tile);
        // A tile that finished before this connection is not missed, since selecting it reads its
        // state directly.
        connect(tile, &BookItem::loaded, this, [this, tile] {
            if (tile->index.value() == selectedBookIndex.value())
                SetSelectedBookData(*tile);
        });
    }
    hasBooks = !bookItemsList.isEmpty();
    if (hasBooks)
        SelectFromIndex(0);
}

void BooksMenu::OnBookPress(int index)
{
    // Selecting again would refill the chapter list and so give up a chapter being fetched.
    if (index != selectedBookIndex.value())
        SelectFromIndex(index);
}

void BooksMenu::SelectFromIndex(int index)
{
    const BookItem& tile = *bookItemsList.at(index);
    Manager& hub = *Manager::Instance();
    selectedBookIndex = hub.currentBookIndex = index;
    selectedBookTitle = hub.currentBookName = tile.book.name;
    SetSelectedBookData(tile);
    chaptersListMenu->SetData(tile.book);
    SetStartReadingLabel();
}

void BooksMenu::SetSelectedBookData(const BookItem& tile)
{
    // Until the tile has loaded, its description may still be the file's name.
    selectedBookDescription = tile.IsLoaded() ? tile.Description : QString();
    // A missing or failed file becomes an empty one, which clears the previous book's picture.
    const LoadedFile file = tile.homeScreen.value_or(LoadedFile());
    selectedBookTexture->SetTexture(file.picture);
    const auto type = ImageViewer::TypeOf(file.path);
    if (type == ImageViewer::ImageType::GIF)
        selectedBookTexture->SetGif(file.bytes, true);
    else if (type == ImageViewer::ImageType::VIDEO)
        selectedBookTexture->LoadVideo(file.path, true);
}

void BooksMenu::SetStartReadingLabel()
{
    const bool isBegun = Preferences::Current().GetInt(selectedBookTitle) != 0;
    startReadingLabel = QString(isBegun ? "Continue reading" : "Start reading");
}

void BooksMenu::OnSelectBook()
{
    isStoryPage = !isStoryPage;
    // Closing the page also gives up a chapter still being fetched.
    if (isStoryPage)
        Events::PageViewEvent(selectedBookTitle);
    else
        chaptersListMenu->Back();
}

void BooksMenu::OnStartReadingPress()
{
    if (chaptersListMenu->chapterListItems.isEmpty() || chaptersListMenu->IsDownloading())
        return;
    ShowLoading();
    chaptersListMenu->StartReading();
}

void BooksMenu::OpenEpisodeFromBook(int bookIndex, int chapterIndex)
{
    SelectFromIndex(bookIndex);
    // Chapter 5 of a book with five chapters is out of range: the book stays selected, but nothing
    // opens.
    if (chapterIndex >= chaptersListMenu->chapterListItems.size())
        return;
    ShowLoading();
    Invoke("StartReading", pauseBetweenChapters,
           [this, chapterIndex] { chaptersListMenu->StartReadingFromIndex(chapterIndex); });
}

void BooksMenu::ShowLoading()
{
    // A total of 0 blanks the label until StartReadingFromIndex sets the real count.
    Manager::Instance()->ResetProgress(0);
    loadingScreen = true;
}

void BooksMenu::ShareBtnPress()
{
    Manager::ShareLink();
}

} // namespace Zintu::Legacy
