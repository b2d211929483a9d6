#pragma once

#include "platform/firebase/documents/PendingWrite.h"

namespace Zintu {

class Database;

/// What this device has learnt of the server's documents. It tells what is missing from what was never read.
namespace DocumentCache {

void Create(Database& database);

/// What a read is known by: a document's path, or a query's key, which for a whole collection is its path.
inline QString KeyOf(const QString& path)
{
    return path;
}
QString KeyOf(const Query& query);

void Remember(Database& database, const QString& path, const MaybeDocument& document);
void Remember(Database& database, const Query& query, const QList<Document>& found);
/// The server has taken this write, and its transforms left these values.
void Confirm(Database& database, const DocumentWrite& write, const Applied& applied);

// These answer as the server last did, with the user's pending writes applied. What was never read fails.
Result<MaybeDocument> Read(Database& database, const QString& uid, const QString& path);
Result<QList<Document>> Read(Database& database, const QString& uid, const Query& query);

} // namespace DocumentCache

} // namespace Zintu
