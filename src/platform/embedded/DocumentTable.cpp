/*
 * Keeps documents in a SQLite table, as a path and the fields in typed JSON, and carries out
 * writes on them. Apply reads the document, lets ApplyWrite work out the new one and stores it,
 * then does the same for the tally document if the write names one. Writes are expected to have
 * passed CheckWrite, and Create to have run.
 */
#include "platform/embedded/DocumentTable.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/runtime/Database.h"

namespace Zintu::DocumentTable {

// For the path "a/b/c", replace gives "abc", the characters that rtrim then strips from the right.
// It stops at the last "/", which leaves "a/b/".
void Create(Database& database)
{
    // `parent` is the path up to its last "/". SQLite works it out, so that a script need only write the other two.
    database.Execute("CREATE TABLE IF NOT EXISTS documents (path TEXT PRIMARY KEY, fields TEXT NOT NULL, "
                     "parent TEXT AS (rtrim(path, replace(path, '/', ''))))");
    database.Execute("CREATE INDEX IF NOT EXISTS documents_by_parent ON documents (parent)");
}

MaybeDocument Read(Database& database, const QString& path)
{
    const QList<QVariantList> rows = database.Execute("SELECT fields FROM documents WHERE path = ?", {path});
    return rows.isEmpty() ? MaybeDocument() : FieldsFromText(rows[0][0].toString());
}

QList<Document> List(Database& database, const QString& collection)
{
    // The stored parent ends in "/" too. Documents of "a/b/c" have the parent "a/b/c/" and so are
    // not listed under "a", and cutting off the parent leaves the id.
    const QString parent = collection + '/';
    QList<Document> documents;
    for (const QVariantList& row : database.Execute("SELECT path, fields FROM documents WHERE parent = ?", {parent}))
        documents.append({row[0].toString().mid(parent.size()), FieldsFromText(row[1].toString())});
    return documents;
}

void Store(Database& database, const QString& path, const MaybeDocument& document)
{
    if (document)
        database.Execute("REPLACE INTO documents (path, fields) VALUES (?, ?)", {path, FieldsToText(*document)});
    else
        database.Execute("DELETE FROM documents WHERE path = ?", {path});
}

Result<> Apply(Database& database, const DocumentWrite& write)
{
    Result<> outcome;
    database.Transaction([&] {
        const MaybeDocument before = Read(database, write.path);
        const Result<MaybeDocument> after = ApplyWrite(write, before);
        // Nothing has been stored yet, so leaving here changes nothing.
        if (!after.Ok()) {
            outcome = after.Failure();
            return;
        }
        Store(database, write.path, after.Value());
        if (write.tallyPath.isEmpty())
            return;
        // Needs the document both before and after the write. Within the same transaction, the
        // document and its tally change together or not at all.
        const Result<MaybeDocument> tallied =
            ApplyWrite(TallyOf(write, before, after.Value()), Read(database, write.tallyPath));
        Store(database, write.tallyPath, tallied.Value()); // A merge of checked fields cannot fail.
    });
    return outcome;
}

} // namespace Zintu::DocumentTable
