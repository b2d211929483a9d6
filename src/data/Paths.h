#pragma once

#include <QString>

/// Where the documents are. Build every path with these: an id that is empty, is "." or "..", or holds a "/"
/// leaves a gap in the path, and any request for such a path fails.
namespace Zintu::Paths {

/// The document `id` of a collection.
QString Child(const QString& collection, const QString& id);
/// The collection `name` below a document.
QString Below(const QString& document, const QString& name);

QString Category(const QString& categoryID);
QString Story(const QString& storyID);
QString Season(const QString& storyID, const QString& seasonID);
QString Episode(const QString& storyID, const QString& seasonID, const QString& episodeID);
QString Scene(const QString& storyID, const QString& seasonID, const QString& episodeID, const QString& sceneID);
QString Block(const QString& storyID, const QString& seasonID, const QString& episodeID, const QString& sceneID,
              const QString& blockID);

QString User(const QString& userID);
/// A user's own record of a story, season, episode or genre, such as `OfUser(me, Story(id))`.
QString OfUser(const QString& userID, const QString& path);

} // namespace Zintu::Paths
