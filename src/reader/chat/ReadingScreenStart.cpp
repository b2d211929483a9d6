#include "config/Config.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/Stage.h"
#include "reader/AgeGate.h"
#include "reader/chat/ReadingScreen.h"

namespace Zintu {

namespace {

constexpr double fastForwardPace = 0.005; // Seconds for each block.

/// The block whose comments the last push message leads to, if it is in this episode. A link is followed only once.
QString TakeLinkedBlock(const OpenEpisode& episode)
{
    const QStringList parts = AppState::deepPath.split('/');
    if (!AppState::deepPath.contains(Config::BlockReviewsPath) || parts.size() < 5 ||
        parts.sliced(1, 3) != QStringList{episode.StoryID, episode.SeasonID, episode.EpisodeID})
        return {};
    AppState::deepPath.clear();
    return parts[4];
}

} // namespace

void ReadingScreen::AwakeNow()
{
    static_cast<OpenEpisode&>(*this) = AtReadingPosition();
    storyNameText = Fields::Text(storyData, Config::Name).value_or(StoryName);
    episodeNameText = EpisodeName;
    m_blockIndex = AppState::blockIndex;
    m_linkedBlockID = TakeLinkedBlock(*this);
    m_openedAt = Clock::Current().Seconds();
    m_progressAtOpening = AppState::progress;
    m_saver.emplace(StoryID, SeasonID, EpisodeID, m_progressAtOpening);
    connect(&Stage::Current(), &Stage::sentAway, this, [this] { WriteProgress(); });

    ReportOpening(m_blockIndex > 1);
    emit opened();
    FirestoreManager::GetEpisodeDetail(StoryID, SeasonID, EpisodeID,
                                       Tie([this](const MaybeDocument& episode) { OnEpisodeDetail(episode); }),
                                       Tie([this] { episodeLoadingScreen->Fail(EpisodeLoadingScreen::NoConnection); }));
    AppManager::StarEpisode();
    StartNow();
}

void ReadingScreen::StartNow()
{
    m_loader.emplace(
        *this, *scriptReader, [this] { DataLoaded(); },
        [this](const QString& reason) { episodeLoadingScreen->Fail(reason); });
    m_loader->LoadScenes();

    FirestoreManager::UpdateViewsCount(StoryID);
    storyItem->SetData(StoryID);
    if (AppState::storyProgress == 0)
        ReportStoryStart(storyData);
}

void ReadingScreen::OnEpisodeDetail(const MaybeDocument& episode)
{
    if (m_blockIndex <= 1) {
        if (!episode)
            return episodeLoadingScreen->Fail(EpisodeLoadingScreen::NoEpisode, "Failed");
        m_blockIndex = std::max(2, Fields::Int(episode, "starting_blocks").value_or(0)) - 1;
    }

    const auto goOn = [this, episode] {
        EpisodeName = Fields::Text(episode, Config::Name).value_or(EpisodeName);
        episodeNameText = AppState::currentEpisodeName = EpisodeName;
        currentEpisodeIndex = Fields::Int(episode, Config::Index).value_or(0);
        m_hasPassedGate = true;
        PositionWhenReady();
    };
    RunAgeGate(storyData, episodeLoadingScreen, Tie(goOn), Tie([this] { Back(); }));
}

void ReadingScreen::DataLoaded()
{
    m_hasContent = true;
    PositionWhenReady();
}

void ReadingScreen::PositionWhenReady()
{
    if (!m_hasPassedGate || !m_hasContent)
        return;

    const BlockList& blocks = scriptReader->blocksList;
    const auto linked =
        m_linkedBlockID.isEmpty() ? blocks.end() : std::ranges::find(blocks, m_linkedBlockID, &Block::blockID);
    const bool isLinked = linked != blocks.end();
    // A place that this device kept and this episode could not give is damaged, and so is an opening beyond its end.
    if (m_saver->DropMisfit(scriptReader->BlockCount()) && m_blockIndex >= scriptReader->BlockCount())
        m_blockIndex = 1;
    m_blockIndex = isLinked ? int(linked - blocks.begin()) + 1 : std::min(m_blockIndex, scriptReader->BlockCount());
    AppState::blockIndex = m_blockIndex;

    // An episode that was left on its last block starts again.
    const bool restarts = !isLinked && m_blockIndex + 1 == scriptReader->BlockCount();
    parentContainer->SetData(*scriptReader, *this);
    StartRoutine(MoveToCurrentPosition(restarts ? 1 : m_blockIndex, isLinked));
}

Routine ReadingScreen::MoveToCurrentPosition(int count, bool isShowBlockComments)
{
    const int last = count - 1;
    parentContainer->FillPool(last);

    // The blocks on the way are only counted, as many as a frame has time for, so nothing of them shows or sounds.
    for (double seconds = 0; c < last;) {
        seconds += co_await NextFrame();
        while (c < last && c * fastForwardPace < seconds)
            CountNext();
    }

    episodeLoadingScreen->setVisible(false);
    inputHandler->setVisible(true);
    MoveNext(count == 1);
    if (isShowBlockComments) {
        ShowBlockActions(&parentContainer->View(last));
        blockActions->OnCommentPress();
    }
}

} // namespace Zintu
