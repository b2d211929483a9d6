/*
 * Checks and takes apart slash-separated paths, with IsValidId as the rule for each segment.
 */
#include "platform/services/Paths.h"

#include <algorithm>

namespace Zintu {

bool IsValidId(const QString& id)
{
    return !id.isEmpty() && id != "." && id != ".." && !id.contains('/') && !id.contains(QChar::Null);
}

QString JoinIds(const QStringList& ids)
{
    return std::ranges::all_of(ids, IsValidId) ? ids.join('/') : QString();
}

QString ParentOf(const QString& path)
{
    // Without a slash the index is -1, and left(-1) would return the whole path instead of "".
    return path.left(std::max<qsizetype>(0, path.lastIndexOf('/')));
}

bool IsDocumentPath(const QString& path)
{
    // One slash means two ids, so "users/a" is a document.
    return IsFilePath(path) && path.count('/') % 2 == 1;
}

bool IsCollectionPath(const QString& path)
{
    return IsFilePath(path) && path.count('/') % 2 == 0;
}

bool IsFilePath(const QString& path)
{
    // The split keeps empty parts, so "", "/a" and "a//b" are all refused.
    return std::ranges::all_of(path.split('/'), IsValidId);
}

} // namespace Zintu
