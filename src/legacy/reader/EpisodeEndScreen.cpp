/*
 * Leads on from a finished chapter. The name is copied from the hub each time the panel is shown
 * and goes into the reports, while the ways out hide the panel before they show the reader or the
 * books.
 */
#include "legacy/reader/EpisodeEndScreen.h"

#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "legacy/reader/ReadingPanel.h"
#include "platform/runtime/accessibility/ScreenReader.h"

namespace Zintu::Legacy {

namespace {

Manager& hub()
{
    return *Manager::Instance();
}

} // namespace

void EpisodeEndScreen::OnEnable()
{
    isFill = false;
    chapterName = hub().currentChapterName;
    ScreenReader::MoveInto(titleItem);
}

void EpisodeEndScreen::Heart()
{
    isFill = true;
    Events::HeartEvent(hub().currentBookName, chapterName);
}

void EpisodeEndScreen::Share()
{
    Manager::ShareLink();
    Events::ShareEvent(hub().currentBookName, chapterName);
}

void EpisodeEndScreen::Review()
{
    Manager::ReviewApp();
    Events::CommentEvent(hub().currentBookName, chapterName);
}

void EpisodeEndScreen::Home()
{
    setVisible(false);
    // A reader that is still there shows the books itself, reports its session and goes; without
    // one, the books are all that is left to show.
    if (auto* reader = qobject_cast<ReadingPanel*>(hub().readingPanel))
        reader->Back();
    else
        hub().booksMenu->setVisible(true);
}

void EpisodeEndScreen::Back()
{
    setVisible(false);
    // The reader may have been closed under the panel; the books are the way back then.
    (hub().readingPanel ? hub().readingPanel : hub().booksMenu)->setVisible(true);
}

void EpisodeEndScreen::CloseAndOpen(int chaptersAhead)
{
    // The old reader is closed and the hub's data cleaned before another chapter is asked for. 0
    // ahead asks for the same chapter, 1 for the next.
    Home();
    emit chapterWanted(hub().currentBookIndex, hub().currentChapterIndex + chaptersAhead);
}

} // namespace Zintu::Legacy
