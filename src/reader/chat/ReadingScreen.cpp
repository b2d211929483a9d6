#include "reader/chat/ReadingScreen.h"

#include "config/AppState.h"
#include "data/progress/DevicePlace.h"
#include "platform/runtime/Stage.h"
#include "reader/Leaving.h"

namespace Zintu {

ReadingScreen* ReadingScreen::Instance()
{
    return Stage::Current().Find<ReadingScreen>();
}

void ReadingScreen::ShowBlockActions(BlockViewer* view)
{
    ReclaimPosition();
    blockActions->Show(view, view->mapToItem(this, {}), view->side);
}

void ReadingScreen::ReclaimPosition()
{
    AppState::currentStoryID = StoryID;
    AppState::currentSeasonID = SeasonID;
    AppState::currentEpisodeID = EpisodeID;
    AppState::currentStoryName = storyNameText;
    AppState::currentEpisodeName = EpisodeName;
    AppState::blockIndex = m_blockIndex;
    AppState::progress = m_progressAtOpening;
}

void ReadingScreen::SaveProgress(const Notice& onSaved)
{
    m_countAtLastSave = c;
    WriteProgress(onSaved);
    ReportReading(Fraction(), Clock::Current().Seconds() - m_openedAt);
}

void ReadingScreen::WriteProgress(const Notice& onSaved)
{
    // An episode that opened on its last block can be finished without passing the opening point.
    if (c > m_blockIndex || m_hasEnded)
        m_saver->Save(c - 1, Fraction(), onSaved);
    else // It may have opened at a place that only this device held.
        m_saver->SaveKept(onSaved);
}

double ReadingScreen::Fraction() const
{
    return EpisodePlace::ChatProgress(c, scriptReader->BlockCount());
}

void ReadingScreen::Back()
{
    Halt();
    LeaveForMenu([this](const Notice& onSaved) { SaveProgress(onSaved); });
}

void ReadingScreen::OnDisable()
{
    // The window is closing, or something other than the reader has changed the scene.
    if (c != m_countAtLastSave)
        SaveProgress();
}

/// Ends the loading, the stepping and the playing, wherever they have got to.
void ReadingScreen::Halt()
{
    ReclaimPosition();
    m_loader.reset();
    DropAnswers();
    StopRoutines();
    inputHandler->setVisible(false);
    media->Stop();
}

} // namespace Zintu
