#pragma once

#include "platform/firebase/documents/PendingWrite.h"

namespace Zintu {

class Database;

/// The table of pending writes. To a user, their own are those that they made, and those of the device's guest.
namespace WriteTable {

void Create(Database& database);

/// Returns the write's id.
qint64 Append(Database& database, const PendingWrite& write);
void Remove(Database& database, qint64 id);

std::optional<PendingWrite> Oldest(Database& database, const QString& uid);
/// The user's writes to a document, or to the documents of a collection, tallies included, oldest first.
QList<PendingWrite> To(Database& database, const QString& uid, const QString& path);

} // namespace WriteTable

} // namespace Zintu
