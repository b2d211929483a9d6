#include "legacy/reader/EpisodeEndScreen.h"

#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "legacy/reader/ReadingPanel.h"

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
    qobject_cast<ReadingPanel*>(hub().readingPanel)->Back();
}

void EpisodeEndScreen::Back()
{
    setVisible(false);
    hub().readingPanel->setVisible(true);
}

void EpisodeEndScreen::CloseAndOpen(int chaptersAhead)
{
    Home();
    emit chapterWanted(hub().currentBookIndex, hub().currentChapterIndex + chaptersAhead);
}

} // namespace Zintu::Legacy
