#pragma once

#include <QVariantMap>

namespace Zintu {

/// What a link leads to: an episode when it names both that and its season, and else a story.
struct LinkTarget {
    /// From the parameters of an invite link.
    static LinkTarget FromParameters(const QVariantMap& parameters);
    /// From a path such as "/story/ID/season/ID/episode/ID". The labels between the ids are not looked at.
    static LinkTarget FromPath(const QString& path);

    QString storyID;
    QString seasonID;
    QString episodeID;
};

} // namespace Zintu
