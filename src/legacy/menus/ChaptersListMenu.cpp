/*
 * Lists a book's chapters and downloads one at a time in two stages that fill the hub's media:
 * style and avatars, then text, assets and sounds. Fetch counts the open requests, and the last
 * answer of a stage starts the next step, ending in the reader. A set selectedChapterItem marks a
 * download under way.
 */
#include "legacy/menus/ChaptersListMenu.h"

#include "legacy/hub/Manager.h"
#include "legacy/reader/ReadingPanel.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

namespace {

ChapterMedia& media()
{
    return Manager::Instance()->media;
}

} // namespace

void ChaptersListMenu::SetData(const Book& shown)
{
    Clear();
    book = shown;
    bookName = book.name;
    for (const Chapter& chapter : book.chapters) {
        auto* row = Instantiate<ChapterListItem>(chapterListItem, grid);
        row->SetData(int(chapterListItems.size()), book.name, chapter);
        chapterListItems.append(row);
    }
}

void ChaptersListMenu::Clear()
{
    // Must precede the destruction, since the selected item points at one of these rows.
    Back();
    DestroyAll(chapterListItems);
}

void ChaptersListMenu::Back()
{
    if (!IsDownloading())
        return;
    // Answers still on their way must not lower the count of a chapter started later.
    DropAnswers();
    m_unanswered = 0;
    std::exchange(selectedChapterItem, nullptr)->loadingScreen = false;
    Manager::Instance()->CleanData();
}

int ChaptersListMenu::GetLastReadChapter() const
{
    // With chapters 0 and 1 read, this gives 2; with all read or no rows, 0.
    for (const ChapterListItem* row : chapterListItems) {
        if (!row->Marks().isRead())
            return row->index;
    }
    return 0;
}

void ChaptersListMenu::StartReadingFromIndex(int index)
{
    // An empty list stops here too, as 0 >= 0.
    if (IsDownloading() || index >= chapterListItems.size())
        return;
    selectedChapterItem = chapterListItems[index];
    selectedChapterItem->loadingScreen = true;
    const Chapter& chapter = selectedChapterItem->chapter;
    constexpr int styleAndText = 2;
    // Has to match the number of Fetch calls in both stages: 4 avatars, 10 assets and 3 sounds
    // make 17 + 2 = 19.
    Manager::Instance()->ResetProgress(int(book.avatars.size() + chapter.AssetsList.size() + chapter.AudioList.size()) +
                                       styleAndText);
    DownloadAvatars();
}

void ChaptersListMenu::DownloadAvatars()
{
    const Step next = &ChaptersListMenu::AvatarsLoaded;
    Fetch(book.Style, next, [](const LoadedFile& file) { media().GetAvatarsColors(file.Text()); });
    for (const Media& avatar : book.avatars)
        Fetch(avatar, next, [avatar](const LoadedFile& file) { media().images.insert(avatar.name, file.picture); });
}

void ChaptersListMenu::AvatarsLoaded()
{
    const Step next = &ChaptersListMenu::ChapterLoaded;
    const Chapter& chapter = selectedChapterItem->chapter;
    Fetch(chapter.doc, next, [](const LoadedFile& file) { media().chapterText = file.Text(); });
    for (const Media& asset : chapter.AssetsList)
        Fetch(asset, next, [asset](const LoadedFile& file) { media().AddAsset(asset.name, file); });
    for (const Media& sound : chapter.AudioList)
        Fetch(sound, next, [sound](const LoadedFile& file) { media().audioClips.insert(sound.name, file.path); });
}

void ChaptersListMenu::Fetch(const Media& file, Step next, std::function<void(const LoadedFile&)> keep)
{
    ++m_unanswered;
    Manager::Instance()->DownlaodAndLoadFile(file, Tie([this, next, keep = std::move(keep)](const MaybeLoaded& answer) {
                                                 // A failed file keeps nothing but still counts
                                                 // below, so the stage does not wait for it forever.
                                                 if (answer)
                                                     keep(*answer);
                                                 Manager::Instance()->updateProgress();
                                                 if (--m_unanswered == 0)
                                                     std::invoke(next, this);
                                             }));
}

void ChaptersListMenu::ChapterLoaded()
{
    // Ends the download before the reader opens. From here Back returns early and leaves the media
    // that the reader needs.
    ChapterListItem* row = std::exchange(selectedChapterItem, nullptr);
    row->Marks().SaveDownloadedStatus();
    row->loadingScreen = false;

    Manager& hub = *Manager::Instance();
    hub.currentChapterIndex = row->index;
    hub.currentChapterName = row->chapter.name;
    hub.booksMenu->setVisible(false);
    auto* reader = Instantiate<ReadingPanel>(hub.readingPanelItem, hub.readerLayer);
    hub.readingPanel = reader;
    reader->SetData();
}

} // namespace Zintu::Legacy
