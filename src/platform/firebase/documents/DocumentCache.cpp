#include "platform/firebase/documents/DocumentCache.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/embedded/DocumentQueries.h"
#include "platform/embedded/DocumentTable.h"
#include "platform/firebase/documents/WriteTable.h"
#include "platform/runtime/Database.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QSet>

namespace Zintu::DocumentCache {

QString KeyOf(const Query& query)
{
    if (query.orderBy.isEmpty() && query.whereField.isEmpty() && query.limit == 0)
        return query.collection;
    const QVariantList terms{query.orderBy, query.descending, query.whereField, query.equals, query.limit};
    return query.collection + "//" + FieldsToText({{"terms", terms}});
}

namespace {

// The table `known` lists what the table `documents` can answer for: paths of documents, and keys of queries.

bool IsKnown(Database& database, const QString& key, const QString& collection)
{
    return !database.Execute("SELECT 1 FROM known WHERE key IN (?, ?)", {key, collection}).isEmpty();
}

void MarkKnown(Database& database, const QString& key)
{
    database.Execute("INSERT OR IGNORE INTO known VALUES (?)", {key});
}

void Keep(Database& database, const QString& path, const MaybeDocument& document)
{
    DocumentTable::Store(database, path, document);
    MarkKnown(database, path);
}

/// Our copy is out of date, and nothing says what the server has instead. Every answer of its collection that we
/// keep may lack it now, so none of them is answered for any more.
void Forget(Database& database, const QString& path)
{
    DocumentTable::Store(database, path, std::nullopt);
    const QString collection = ParentOf(path);
    const QString queries = collection + "//";
    database.Execute("DELETE FROM known WHERE key IN (?, ?) OR substr(key, 1, length(?)) = ?",
                     {path, collection, queries, queries});
}

Result<MaybeDocument> ReadKept(Database& database, const QString& path)
{
    if (!IsKnown(database, path, ParentOf(path)))
        return OfflineError();
    return DocumentTable::Read(database, path);
}

/// A document after a write. One that was unknown stays so, unless the write decides all of it.
Result<MaybeDocument> After(const DocumentWrite& write, const Result<MaybeDocument>& before)
{
    if (!write.IsPartial())
        return ApplyWrite(write, std::nullopt);
    if (!before.Ok())
        return before;
    const Result<MaybeDocument> after = ApplyWrite(write, before.Value());
    return after.Ok() ? after : before;
}

/// The document that a tally is merged into after `write`, by what `gauge` held before it. Without that, what the
/// document gains is not known, and neither is the document.
Result<MaybeDocument> AfterTally(const DocumentWrite& write, const Result<MaybeDocument>& gauge,
                                 const Result<MaybeDocument>& before)
{
    if (!gauge.Ok())
        return gauge;
    const Result<MaybeDocument> gauged = ApplyWrite(write, gauge.Value());
    if (!gauged.Ok())
        return before;
    return After(TallyOf(write, gauge.Value(), gauged.Value()), before);
}

/// What the user sees of the document that `write` changes, just before it.
Result<MaybeDocument> ReadBefore(Database& database, const QString& uid, const PendingWrite& write)
{
    Result<MaybeDocument> document = ReadKept(database, write.path);
    for (const PendingWrite& earlier : WriteTable::To(database, uid, write.path)) {
        if (earlier.id < write.id && earlier.path == write.path)
            document = After(earlier, document);
    }
    return document;
}

/// A document after one of the user's writes to it, or to another that it tallies.
Result<MaybeDocument> AfterPending(Database& database, const QString& uid, const PendingWrite& write,
                                   const QString& path, const Result<MaybeDocument>& before)
{
    if (write.path == path)
        return After(write, before);
    return AfterTally(write, ReadBefore(database, uid, write), before);
}

} // namespace

void Create(Database& database)
{
    DocumentTable::Create(database);
    database.Execute("CREATE TABLE IF NOT EXISTS known (key TEXT PRIMARY KEY)");
}

void Remember(Database& database, const QString& path, const MaybeDocument& document)
{
    database.Transaction([&] { Keep(database, path, document); });
}

void Remember(Database& database, const Query& query, const QList<Document>& found)
{
    database.Transaction([&] {
        QSet<QString> ids;
        for (const Document& document : found) {
            ids.insert(document.id);
            Keep(database, query.collection + '/' + document.id, document.fields);
        }
        // What our copies would add to the answer was changed or deleted elsewhere, or lies beyond the limit.
        Query unlimited = query;
        unlimited.limit = 0;
        for (const Document& copy : RunQuery(unlimited, DocumentTable::List(database, query.collection))) {
            if (!ids.contains(copy.id))
                Forget(database, query.collection + '/' + copy.id);
        }
        MarkKnown(database, KeyOf(query));
    });
}

void Confirm(Database& database, const DocumentWrite& write, const Applied& applied)
{
    // What a transform made of a field is the server's word, since our copy may be older than what it held.
    const auto keepOrForget = [&](const QString& path, const Result<MaybeDocument>& after, const DocumentMap& values) {
        if (!after.Ok() || (!after.Value() && (path != write.path || write.kind != DocumentWrite::Kind::Delete)))
            return Forget(database, path);
        MaybeDocument document = after.Value();
        if (document)
            document->insert(values);
        Keep(database, path, document);
    };
    if (!write.tallyPath.isEmpty()) {
        // Its gains are the server's alone to know: without the totals that it sent back, the copy is not known.
        DocumentWrite plain{DocumentWrite::Kind::Merge, write.tallyPath, write.tally};
        bool isKnown = true;
        for (auto [name, value] : plain.fields.asKeyValueRange()) {
            if (const FieldValue* change = AsTransform(value); change && change->kind == FieldValue::Kind::GainOf) {
                isKnown = isKnown && applied.tally.contains(name);
                value = applied.tally.value(name);
            }
        }
        const Result<MaybeDocument> before = ReadKept(database, write.tallyPath);
        keepOrForget(write.tallyPath, isKnown ? After(plain, before) : Result<MaybeDocument>(OfflineError()),
                     applied.tally);
    }
    keepOrForget(write.path, After(write, ReadKept(database, write.path)), applied.fields);
}

Result<MaybeDocument> Read(Database& database, const QString& uid, const QString& path)
{
    Result<MaybeDocument> document = ReadKept(database, path);
    for (const PendingWrite& write : WriteTable::To(database, uid, path))
        document = AfterPending(database, uid, write, path, document);
    return document;
}

Result<QList<Document>> Read(Database& database, const QString& uid, const Query& query)
{
    if (!IsKnown(database, KeyOf(query), query.collection))
        return OfflineError();

    QMap<QString, MaybeDocument> byId;
    for (const Document& document : DocumentTable::List(database, query.collection))
        byId.insert(document.id, document.fields);
    for (const PendingWrite& write : WriteTable::To(database, uid, query.collection)) {
        for (const QString& path : {write.path, write.tallyPath}) {
            if (ParentOf(path) != query.collection)
                continue;
            MaybeDocument& document = byId[path.section('/', -1)];
            const Result<MaybeDocument> after = AfterPending(database, uid, write, path, document);
            // A gain that is not known here leaves the document as the server last gave it.
            if (after.Ok())
                document = after.Value();
        }
    }

    QList<Document> documents;
    for (const auto& [id, fields] : byId.asKeyValueRange()) {
        if (fields)
            documents.append({id, *fields});
    }
    return RunQuery(query, documents);
}

} // namespace Zintu::DocumentCache
