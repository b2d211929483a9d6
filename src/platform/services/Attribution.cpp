/*
 * Matches a link's host and path against the fixed forms that the app opens.
 */
#include "platform/services/Attribution.h"

#include "platform/services/Paths.h"

namespace Zintu {

bool IsOwnLink(const QString& host, const QString& path)
{
    static const QStringList labels{"story", "season", "episode"};
    const QStringList segments = path.split('/');
    // The leading slash yields an empty first segment, so "/story/ID" has 3 segments and the full
    // form 7.
    if (host != "open" || !segments.first().isEmpty() || (segments.size() != 3 && segments.size() != 7))
        return false;
    // Labels at 1, 3 and 5 map to entries 0, 1 and 2.
    for (qsizetype label = 1; label < segments.size(); label += 2) {
        if (segments[label] != labels[label / 2] || !IsValidId(segments[label + 1]))
            return false;
    }
    return true;
}

} // namespace Zintu
