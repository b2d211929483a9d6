/*
 * Keeps a place in the chapter, `currentScreenIndex` and `blockIndex`, and moves it over views
 * that `SetData()` builds once. A step forward reveals one more line and a step back hides the
 * newest. When a page runs out, the nearest one that has lines takes over. Stepping past the last
 * page ends the chapter and leaves the reader hidden behind the end panel, while `Back()` reports
 * the session and destroys it.
 */
#include "legacy/reader/ReadingPanel.h"

#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/accessibility/ScreenReader.h"

#include <QQuickWindow>

namespace Zintu::Legacy {

namespace {

constexpr double idleSeconds = 4;
constexpr double topBarSeconds = 4;

} // namespace

void ReadingPanel::SetData()
{
    Manager& hub = *Manager::Instance();
    // Set before the text is checked, as `Back()` reports the book, the chapter and the time spent
    // even when there is no text to open.
    m_book = hub.currentBookName;
    title = m_chapter = hub.currentChapterName;
    time = Clock::Current().Seconds();
    if (!hub.media.chapterText) {
        hub.popup->Show("Error occurred while reading story file. See markdown language", "OK");
        return Back();
    }

    for (const Screen& page : ChapterText::Parse(*hub.media.chapterText).screensList)
        AddScreen(page);
    // Must come before the first step: a chapter without lines finishes during that step, and
    // showing the panel afterwards would undo the hiding in `Finish()`.
    setVisible(true);
    ScreenReader::MoveInto(chapterTitle);
    RestartIdleTime();
    if (!Resume())
        StartAfresh();
    if (currentScreenIndex >= 0)
        Preferences::Current().SetInt(m_book, 1);
}

void ReadingPanel::AddScreen(const Screen& page)
{
    screenViewsList.append(Instantiate<ScreenView>(screenView, pages));
    screenViewsList.last()->SetData(page, totalBlocks);
    totalBlocks += 1 + int(page.blocksList.size());
}

bool ReadingPanel::Resume()
{
    // `Finish()` saves 0 and 0, so a chapter read to its end starts afresh. A saved page that no
    // longer exists has an empty list of lines, which puts every saved line past its end.
    const int screen = Marks().GetSavedScreen();
    const int line = std::max(Marks().GetSavedBlock(), 0);
    // The chapter may have been shortened since.
    if ((screen <= 0 && line == 0) || line >= Lines(screen).size())
        return false;
    ShowScreen(screen, line - 1);
    MoveNext(false);
    Events::EpisodeResumeEvent(m_book, m_chapter);
    return true;
}

void ReadingPanel::StartAfresh()
{
    MoveNextScreen(false);
    if (currentScreenIndex < 0)
        return; // It has no line, and has ended already.
    MoveNext(false);
    Events::EpisodeStartEvent(m_book, m_chapter);
}

QList<Block*> ReadingPanel::Lines(int screen) const
{
    // An index out of range gives null here, as the -1 before the first page does, so callers get
    // an empty list and need no check of their own.
    const ScreenView* view = screenViewsList.value(screen);
    return view ? view->blocks : QList<Block*>();
}

void ReadingPanel::ShowScreen(int screen, int lastLine)
{
    if (ScreenView* left = screenViewsList.value(currentScreenIndex))
        left->setVisible(false);
    currentScreenIndex = screen;
    screenViewsList[screen]->Show(*screenImageViewer);
    blockIndex = -1;
    // Goes through `Reveal()` line by line, because each line takes the newest mark from the one
    // before it when both have the same character. With -1 the page stays empty.
    while (blockIndex < lastLine)
        Reveal(blockIndex + 1);
}

void ReadingPanel::Reveal(int line)
{
    blockIndex = line;
    Block* block = Lines(currentScreenIndex).at(line);
    block->UpdateDialogueBubbleOnStart();
    tapCount = block->index;
}

void ReadingPanel::MoveNext(bool isTapped)
{
    completePercent = 100 * tapCount / std::max(totalBlocks, 1);
    RestartIdleTime();
    Block* next = Lines(currentScreenIndex).value(blockIndex + 1);
    if (!next)
        return MoveNextScreen(isTapped);
    Reveal(blockIndex + 1);
    // On opening, this is skipped, and the screen reader stays on the chapter title where
    // `SetData()` put it.
    if (isTapped) {
        next->SetLastBlockOfScreen();
        TellNewest();
    }
    SaveCurrentPostition();
}

void ReadingPanel::MoveNextScreen(bool isTapped)
{
    for (int screen = currentScreenIndex + 1; screen < screenViewsList.size(); ++screen) {
        if (!Lines(screen).isEmpty()) {
            ShowScreen(screen, -1);
            return MoveNext(isTapped);
        }
    }
    Finish();
}

void ReadingPanel::MovePrevious()
{
    RestartIdleTime();
    if (Block* newest = Lines(currentScreenIndex).value(blockIndex)) {
        newest->setVisible(false);
        if (newest->previousBlock)
            newest->previousBlock->SetLastBlockOfScreen();
        --blockIndex;
    }
    if (blockIndex < 0)
        MovePreviousScreen();
    TellNewest();
    SaveCurrentPostition();
}

void ReadingPanel::TellNewest()
{
    // The screen reader leaves the top bar for the line, and the bar goes if its time has passed.
    if (std::exchange(m_isTopBarDue, false))
        topBar = false;
    ScreenReader::MoveInto(Lines(currentScreenIndex).value(blockIndex));
}

void ReadingPanel::MovePreviousScreen()
{
    for (int screen = currentScreenIndex - 1; screen >= 0; --screen) {
        if (const QList<Block*> lines = Lines(screen); !lines.isEmpty()) {
            ShowScreen(screen, int(lines.size()) - 1);
            return lines.last()->SetLastBlockOfScreen();
        }
    }
}

void ReadingPanel::Finish()
{
    // The last page stays as it is, for a reader who comes back from the end panel.
    Marks().MarkRead();
    Marks().SavePosition(0, 0);
    completePercent = 100;
    Manager::Instance()->episodeEndScreen->setVisible(true);
    Events::EpisodeCompleteEvent(m_book, m_chapter);
    setVisible(false);
}

void ReadingPanel::RestartIdleTime()
{
    // Each step or tap starts the 4 seconds anew, so the hint comes only after a pause.
    CancelInvoke("ShowHint");
    Invoke("ShowHint", idleSeconds, [this] { tapToContinue = true; });
}

void ReadingPanel::Tap()
{
    tapToContinue = false;
    RestartIdleTime();
}

void ReadingPanel::TopPress()
{
    ShowTopBar();
    ScreenReader::MoveInto(menuBar);
}

void ReadingPanel::ShowTopBar()
{
    topBar = true;
    m_isTopBarDue = false;
    CancelInvoke("HideTopBar");
    Invoke("HideTopBar", topBarSeconds, [this] { HideTopBar(); });
}

void ReadingPanel::HideTopBar()
{
    // Not under a screen reader that is on it, which would lose the way back: it goes with the next line told, or
    // once a later look finds the screen reader elsewhere.
    m_isTopBarDue = IsTopBarHeard();
    if (m_isTopBarDue)
        return Invoke("HideTopBar", topBarSeconds, [this] { HideTopBar(); });
    topBar = false;
}

bool ReadingPanel::IsTopBarHeard() const
{
    const QQuickItem* heard = ScreenReader::Focused();
    if (!heard || !menuBar)
        return false;
    return menuBar->isAncestorOf(heard) || !isAncestorOf(heard);
}

void ReadingPanel::SharePress()
{
    Manager::ShareScreenshot(window()->grabWindow());
}

void ReadingPanel::Back()
{
    Manager& hub = *Manager::Instance();
    hub.StopSceneAudio();
    hub.booksMenu->setVisible(true);
    hub.CleanData();
    // Reported before the panel is destroyed, as the values are its own fields.
    Events::EpisodeSessionEvent(m_book, m_chapter, Clock::Current().Seconds() - time);
    Events::EpisodeTapsEvent(m_book, m_chapter, completePercent);
    Destroy(this);
}

} // namespace Zintu::Legacy
