#pragma once

#include "platform/embedded/DocumentWrites.h"

namespace Zintu {

class Database;

/// The table `documents` of a database: each document's path, and its fields as typed JSON.
namespace DocumentTable {

void Create(Database& database);

MaybeDocument Read(Database& database, const QString& path);
/// The documents directly in a collection, in no particular order.
QList<Document> List(Database& database, const QString& collection);

/// Keeps the document, or removes it when there is none.
void Store(Database& database, const QString& path, const MaybeDocument& document);
/// Reads, changes and stores in one transaction, so that no other process comes between.
Result<> Apply(Database& database, const DocumentWrite& write);

} // namespace DocumentTable

} // namespace Zintu
