/*
 * Picks a story's resume point from episodes offered in any order, by keeping the earliest that is
 * not finished.
 */
#include "data/progress/ResumePoint.h"

#include "config/Config.h"
#include "config/Fields.h"

#include <utility>

namespace Zintu {

void ResumePoint::CheckContinueIndex(int se, int ep, const QString& seasonID, const QString& episodeID,
                                     const MaybeDocument& data)
{
    // Season decides before episode: (0, 5) replaces (1, 0), but (1, 2) does not.
    if (IsSet() && std::pair(se, ep) >= std::pair(firstUnreadSeasonIndex, firstUnreadEpisodeIndex))
        return;
    const std::optional<double> saved = Fields::Number(data, Config::Progress);
    if (data && (!saved || *saved >= 1))
        return;
    *this = {seasonID, episodeID, se, ep, Fields::Int(data, Config::Index).value_or(0), saved.value_or(0)};
}

} // namespace Zintu
