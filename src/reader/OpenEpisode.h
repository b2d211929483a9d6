#pragma once

#include "platform/services/DocumentStore.h"

#include <QString>

namespace Zintu {

/// The episode that a reader has open: where its documents and files are, and what is reported of reading it.
/// It is a copy, since the reading position moves on before the reader has closed.
struct OpenEpisode {
    static OpenEpisode AtReadingPosition();

    /// Of its document, and of its folder in the bucket.
    QString Path() const;
    // Storage paths; empty for an empty name.
    QString AssetPath(const QString& file) const;
    QString AudioPath(const QString& file) const;
    QString AvatarsFolder() const;

    void ReportOpening(bool isResumed) const;
    /// Puts the story on the user's reading list, and reports it with its first genre.
    void ReportStoryStart(const DocumentMap& storyData) const;
    void ReportReading(double fraction, double seconds) const;

    QString StoryID;
    QString SeasonID;
    QString EpisodeID;
    QString StoryName;
    QString EpisodeName;
};

} // namespace Zintu
