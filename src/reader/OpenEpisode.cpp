/*
 * Copies the ids and names of the current episode out of `AppState`, then builds storage paths and
 * reports from that copy alone.
 */
#include "reader/OpenEpisode.h"

#include "analytics/EventsManager.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"

namespace Zintu {

OpenEpisode OpenEpisode::AtReadingPosition()
{
    // The values follow the order of the fields. All are strings, so a swapped pair would still
    // compile.
    return {AppState::currentStoryID, AppState::currentSeasonID, AppState::currentEpisodeID, AppState::currentStoryName,
            AppState::currentEpisodeName};
}

QString OpenEpisode::Path() const
{
    return Paths::Episode(StoryID, SeasonID, EpisodeID);
}

QString OpenEpisode::AssetPath(const QString& file) const
{
    // An empty name stays empty, or it would turn into the path of the folder.
    return file.isEmpty() ? file : Path() + '/' + Config::Assets + '/' + file;
}

QString OpenEpisode::AudioPath(const QString& file) const
{
    return file.isEmpty() ? file : Path() + '/' + Config::Audio + '/' + file;
}

QString OpenEpisode::AvatarsFolder() const
{
    return Paths::Story(StoryID) + '/' + Config::Avatars;
}

void OpenEpisode::ReportOpening(bool isResumed) const
{
    const auto report = isResumed ? EventsManager::EpisodeResumeEvent : EventsManager::EpisodeStartEvent;
    report(StoryName, StoryID, EpisodeName, EpisodeID);
}

void OpenEpisode::ReportStoryStart(const DocumentMap& storyData) const
{
    Preferences::Current().SetInt("storystart" + StoryID, 1);
    EventsManager::AddingIntoStoryStarted(StoryName, StoryID);

    const QStringList genres = Fields::StringList(storyData, Config::Categories).value_or(QStringList());
    // A missing field counts as no genres. The start is reported by then; only the genre event is
    // left out.
    if (genres.isEmpty())
        return;
    // The answer may come after this object is gone, so it works on a copy.
    FirestoreManager::GetCategoryName(genres.first(), [*this, genreID = genres.first()](const QString& genre) {
        EventsManager::StartStoryProperity(StoryName, StoryID, genre, genreID);
    });
}

void OpenEpisode::ReportReading(double fraction, double seconds) const
{
    EventsManager::EpisodeTapsEvent(StoryName, StoryID, EpisodeName, EpisodeID, fraction);
    EventsManager::EpisodeSessionEvent(StoryName, StoryID, EpisodeName, EpisodeID, seconds);
}

} // namespace Zintu
