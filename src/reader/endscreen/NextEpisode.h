#pragma once

#include "platform/services/DocumentStore.h"

#include <QString>

namespace Zintu {

/// What follows an episode in its season. An episode that the season does not list has no successor, and is not its
/// last.
struct NextEpisode {
    MaybeDocument episode;
    QString numberText; ///< Such as "Episode 3 of 10"; empty without an episode.
    bool isSeasonOver = false;
};

/// `episodes` are the season's, in order.
NextEpisode FindNextEpisode(const DocumentList& episodes, const QString& episodeID);

} // namespace Zintu
