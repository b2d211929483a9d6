/*
 * Represents one season and fetches its episodes as soon as it is given data. An answer is in one
 * of three states: episodeList is set, hasFailed is set, or neither while the read is under way.
 * When a repeated read fails, both are set, because the earlier list is kept.
 */
#include "discovery/cover/SeasonItem.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"

namespace Zintu {

namespace {

// Gives "No Episode" for 0, "1 Episode" for 1 and "3 Episodes" for 3.
QString CountText(qsizetype episodes)
{
    if (episodes == 0)
        return "No Episode";
    return QString::number(episodes) + (episodes == 1 ? " Episode" : " Episodes");
}

} // namespace

void SeasonItem::SetData(const QString& storyID, const DocumentMap& data)
{
    DropAnswers();
    // The same season, read again, keeps its episodes until they have been read again too.
    const QString seasonID = Fields::Id(data);
    if (storyID != StoryID || seasonID != SeasonID) {
        episodeList.reset();
        episodesCountText = QString();
    }
    hasFailed = false;
    StoryID = storyID;
    SeasonID = seasonID;
    seasonNameText = Fields::Text(data, Config::Name).value_or("Season");

    const auto onEpisodes = [this](const DocumentList& episodes) {
        episodeList = episodes;
        episodesCountText = CountText(episodes.size());
        emit answered();
    };
    const auto onFailure = [this] {
        hasFailed = true;
        emit answered();
    };
    FirestoreManager::GetEpisodesOfSeason(StoryID, SeasonID, Tie(onEpisodes), Tie(onFailure));
}

} // namespace Zintu
