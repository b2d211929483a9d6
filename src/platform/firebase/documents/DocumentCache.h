#pragma once

#include "platform/embedded/DocumentWrites.h"

namespace Zintu {

class Database;

/// What this device has learnt of the server's documents. It tells what is missing from what was never read.
namespace DocumentCache {

void Create(Database& database);

void Remember(Database& database, const QString& path, const MaybeDocument& document);
void Remember(Database& database, const Query& query, const QList<Document>& found);
/// The server has taken this write.
void Confirm(Database& database, const DocumentWrite& write);

// These answer as the server last did, with the user's pending writes applied. What was never read fails.
Result<MaybeDocument> Read(Database& database, const QString& uid, const QString& path);
Result<QList<Document>> Read(Database& database, const QString& uid, const Query& query);

} // namespace DocumentCache

} // namespace Zintu
