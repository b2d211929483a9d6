#pragma once

#include "data/Callbacks.h"
#include "data/progress/ResumePoint.h"

namespace Zintu {

/// How far a user has read a story, by the answers that are in so far.
struct StoryProgress {
    /// Reads the story's seasons, their episodes and the user's progress. `report` is called as the answers arrive,
    /// and always one last time, with `allAnswersIn`.
    static void Walk(const QString& userID, const QString& storyID, Reply<StoryProgress> report);

    /// The fill in whole percent, rounded down.
    int Percent() const;
    /// Makes the resume point the reading position. The names of the story and the episode are left to the caller.
    void HandOff(const QString& storyID) const;

    int episodesCounted = 0;
    int completedEpisodes = 0;
    double fill = 0; ///< 0 to 1.
    /// For a story that is read through, its first episode, with a progress of 1.
    ResumePoint resumePoint;
    bool isReadThrough = false;
    bool allAnswersIn = false;
    /// A read failed, so the resume point may lie too late, or be missing.
    bool anyFailed = false;
};

} // namespace Zintu
