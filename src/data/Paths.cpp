/*
 * Builds paths by nesting Child, which adds one name or id per level. No function here reports a
 * bad id: the gap it leaves makes Requests refuse the path.
 */
#include "data/Paths.h"

#include "config/Config.h"
#include "platform/services/Paths.h"

namespace Zintu::Paths {

// An id such as "a/b" is dropped whole, since its slash would make the path point to another
// level.
QString Child(const QString& collection, const QString& id)
{
    return collection + '/' + (IsValidId(id) ? id : QString());
}

QString Below(const QString& document, const QString& name)
{
    return Child(document, name);
}

QString Category(const QString& categoryID)
{
    return Child(Config::Story_Categories, categoryID);
}

QString Story(const QString& storyID)
{
    return Child(Config::Stories_Ref, storyID);
}

QString Season(const QString& storyID, const QString& seasonID)
{
    return Child(Below(Story(storyID), Config::Seasons_Ref), seasonID);
}

// Six segments, names and ids in turn; CopyData recognises an episode by that count.
QString Episode(const QString& storyID, const QString& seasonID, const QString& episodeID)
{
    return Child(Below(Season(storyID, seasonID), Config::Episodes_Ref), episodeID);
}

QString Scene(const QString& storyID, const QString& seasonID, const QString& episodeID, const QString& sceneID)
{
    return Child(Below(Episode(storyID, seasonID, episodeID), Config::Scenes_Ref), sceneID);
}

QString Block(const QString& storyID, const QString& seasonID, const QString& episodeID, const QString& sceneID,
              const QString& blockID)
{
    return Child(Below(Scene(storyID, seasonID, episodeID, sceneID), Config::Blocks_Ref), blockID);
}

QString User(const QString& userID)
{
    return Child(Config::User_Ref, userID);
}

// `path` is appended unchecked, so it has to be a collection's name or come from the functions
// above.
QString OfUser(const QString& userID, const QString& path)
{
    return User(userID) + '/' + path;
}

} // namespace Zintu::Paths
