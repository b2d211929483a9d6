#pragma once

#include <QStringList>

namespace Zintu {

/// Whether `id` can be one segment of a path: it is not empty, "." or "..", and holds no "/".
bool IsValidId(const QString& id);

/// Joins ids with "/". When one of them is not valid the result is "", a path that every service refuses.
QString JoinIds(const QStringList& ids);

/// The collection of a document, or the document above a collection; "" at the top.
QString ParentOf(const QString& path);

/// An even number of valid ids.
bool IsDocumentPath(const QString& path);
/// An odd number of valid ids.
bool IsCollectionPath(const QString& path);
/// Any number of valid ids, so that the path stays inside whatever folder it is put under.
bool IsFilePath(const QString& path);

} // namespace Zintu
