/*
 * Finds an episode by id and gives the one after it.
 */
#include "reader/endscreen/NextEpisode.h"

#include "config/Fields.h"

#include <algorithm>

namespace Zintu {

NextEpisode FindNextEpisode(const DocumentList& episodes, const QString& episodeID)
{
    const auto current = std::ranges::find(episodes, episodeID, Fields::Id);
    if (current == episodes.end())
        return {};

    // With the second of 10 as the match, this is index 2, told as "Episode 3 of 10".
    const qsizetype next = current - episodes.begin() + 1;
    if (next == episodes.size())
        return {.isSeasonOver = true};
    return {episodes[next], QString("Episode %1 of %2").arg(next + 1).arg(episodes.size())};
}

} // namespace Zintu
