/*
 * Shows an episode with its pictures and the user's progress, and passes its place to the reader
 * through AppState. SetData draws the episode at once and asks for the progress, which
 * ReadProgress fills in later and can refresh alone. A tap sends whatever fill and block index
 * have arrived by then, so before the first answer the reader is given block 0.
 */
#include "discovery/cover/EpisodeItem.h"

#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/progress/DevicePlace.h"

namespace Zintu {

void EpisodeItem::SetData(const QString& storyID, const QString& seasonID, const DocumentMap& data)
{
    DropAnswers();
    const QString episodeID = Fields::Id(data);
    // The same episode, read again, keeps its fill until its progress has been read again too.
    if (std::tie(storyID, seasonID, episodeID) != std::tie(m_storyID, m_seasonID, m_episodeID)) {
        progressImage = 0;
        blockIndex = 0;
    }
    m_storyID = storyID;
    m_seasonID = seasonID;
    m_episodeID = episodeID;

    episodeName = Fields::TextOrEmpty(data, Config::Name);
    const auto index = Fields::Text(data, Config::Index);
    // An index of "3" and the name "Dawn" give "3. Dawn"; if either is missing, the name stands
    // alone.
    nameText = index && data.contains(Config::Name) ? *index + ". " + episodeName : episodeName;
    fallbackThumbnail = Paths::Story(storyID) + '/' + Config::Cover;
    thumbnail = Paths::Episode(storyID, seasonID, m_episodeID) + '/' + Config::Icon;
    ReadProgress();
}

void EpisodeItem::ReadProgress()
{
    // The user's id is copied when the question is asked, so that the answer is still matched to
    // that user if Config::UserID has changed meanwhile.
    const auto showProgress = [this, userID = Config::UserID](const MaybeDocument& stored) {
        const MaybeDocument record = DevicePlace::Raise(userID, m_storyID, m_seasonID, m_episodeID, stored);
        // A missing value counts as 0, and one outside the range from 0 to 1 is brought to its
        // nearer end.
        progressImage = std::clamp(Fields::Number(record, Config::Progress).value_or(0), 0.0, 1.0);
        blockIndex = Fields::Int(record, Config::Index).value_or(0);
    };
    FirestoreManager::GetEpisodeProgress(Config::UserID, m_storyID, m_seasonID, m_episodeID, Tie(showProgress));
}

void EpisodeItem::OnSelect()
{
    // All of the position is written before the scene loads.
    AppState::currentStoryID = m_storyID;
    AppState::currentSeasonID = m_seasonID;
    AppState::currentEpisodeID = m_episodeID;
    AppState::currentEpisodeName = episodeName;
    AppState::blockIndex = blockIndex;
    AppState::progress = progressImage;
    SceneLoadingMenu::Current()->LoadScene(Config::Reading_Scene);
}

void EpisodeItem::OnSelectFromeEndScreen()
{
    AppManager::ContinueEpisode();
    OnSelect();
    EventsManager::EpisodeContinueFromEndScreenEvent(AppState::currentStoryName, m_storyID, episodeName, m_episodeID);
}

} // namespace Zintu
