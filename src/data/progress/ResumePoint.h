#pragma once

#include "platform/services/DocumentStore.h"

namespace Zintu {

/// Where the reading of a story goes on: its earliest episode that is unread or unfinished.
struct ResumePoint {
    /// Offers the episode at position `ep` of the season at position `se`, with the user's progress document.
    /// The order of the offers does not matter.
    void CheckContinueIndex(int se, int ep, const QString& seasonID, const QString& episodeID,
                            const MaybeDocument& data);

    bool IsSet() const { return !firstUnreadEpsiodeID.isEmpty(); }
    bool operator==(const ResumePoint&) const = default;

    QString firstUnreadSeasonID;
    QString firstUnreadEpsiodeID;
    int firstUnreadSeasonIndex = 0;
    int firstUnreadEpisodeIndex = 0;
    int firstUnreadEpisodeBlockIndex = 0;
    double progress = 0; ///< That episode's saved progress.
};

} // namespace Zintu
