/*
 * Reads the three ids of a link by key or by place; one that is absent comes back empty rather
 * than as an error.
 */
#include "accounts/messaging/LinkTarget.h"

#include "accounts/messaging/AppsFlyerShare.h"

namespace Zintu {

LinkTarget LinkTarget::FromParameters(const QVariantMap& parameters)
{
    const auto text = [&](const QString& key) { return parameters.value(key).toString(); };
    return {text(AppsFlyerShare::storyKey), text(AppsFlyerShare::seasonKey), text(AppsFlyerShare::episodeKey)};
}

LinkTarget LinkTarget::FromPath(const QString& path)
{
    // Dropping the first slash makes "/story/12/season/3" into story, 12, season, 3. Places 1 and
    // 3 give the ids 12 and 3, and place 5, past the end, gives an empty episode.
    const QStringList segments = path.mid(1).split('/');
    return {segments.value(1), segments.value(3), segments.value(5)};
}

} // namespace Zintu
