/*
 * Checks the path of each request, passes it to the current document store and logs a failure
 * before handing on the answer. Reads and writes all go through Request. ReadFields, ReadDocument
 * and ReadList build on Get and Run: they accept cached data and split the answer between a
 * callback and a failure notice, and the last two add the document's id to its fields.
 */
#include "data/Requests.h"

#include "config/Config.h"
#include "platform/runtime/Background.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"

#include <QDebug>

namespace Zintu::Requests {

namespace {

/// Has `send` make the request, unless its path is unsound.
template <typename T, typename Send>
void Request(const QString& path, bool isSound, Answer<T> answer, Send send)
{
    // Wraps the answer so that a failure is logged even if the caller passed none, as many writes
    // do.
    Answer<T> logged = [path, answer = std::move(answer)](const Result<T>& result) {
        if (!result.Ok())
            qWarning() << "The request for" << path << "failed:" << result.Failure().message;
        Notify(answer, result);
    };
    // `send` runs before Request returns, which is why the callers' lambdas can capture by
    // reference. An unsound path never reaches the store, but is answered like any other failure.
    if (isSound)
        send(*Services::Current().documents, std::move(logged));
    else
        Later([logged] { logged(Error{Error::Code::InvalidArgument, "The path is not valid."}); });
}

using Writer = void (DocumentStore::*)(const QString&, const DocumentMap&, Answer<>);

// `writer` selects the store's method, so that Set, Update and Merge share one check.
void Write(Writer writer, const QString& path, const DocumentMap& fields, Answer<> answer)
{
    Request(path, IsDocumentPath(path), std::move(answer),
            [&](DocumentStore& store, Answer<> done) { (store.*writer)(path, fields, std::move(done)); });
}

/// Adds the entry "id", unless the document has taken that name for a field.
bool AddId(DocumentMap& fields, const QString& id)
{
    // Overwriting the field would hide stored data, and keeping it would pass its value off as the
    // id, so the document is refused.
    if (fields.contains(Config::ID)) {
        qWarning() << "The document" << id << "has a field named" << Config::ID;
        return false;
    }
    fields.insert(Config::ID, id);
    return true;
}

} // namespace

void Get(const QString& path, Source source, Answer<MaybeDocument> answer)
{
    Request(path, IsDocumentPath(path), std::move(answer),
            [&](DocumentStore& store, auto done) { store.Get(path, source, std::move(done)); });
}

void Run(const Query& query, Source source, Answer<QList<Document>> answer)
{
    Request(query.collection, IsCollectionPath(query.collection), std::move(answer),
            [&](DocumentStore& store, auto done) { store.Run(query, source, std::move(done)); });
}

void Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer)
{
    Request(collection, IsCollectionPath(collection), std::move(answer),
            [&](DocumentStore& store, auto done) { store.Add(collection, fields, std::move(done)); });
}

void Set(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    Write(&DocumentStore::Set, path, fields, std::move(answer));
}

void Update(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    Write(&DocumentStore::Update, path, fields, std::move(answer));
}

void Merge(const QString& path, const DocumentMap& fields, Answer<> answer)
{
    Write(&DocumentStore::Merge, path, fields, std::move(answer));
}

// Both paths are checked before anything is sent, so a bad `tallyPath` also stops the write to
// `path`. The log names `path` in either case.
void MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath, const DocumentMap& tally,
                   Answer<> answer)
{
    Request(path, IsDocumentPath(path) && IsDocumentPath(tallyPath), std::move(answer),
            [&](DocumentStore& store, Answer<> done) {
                store.MergeAndTally(path, fields, tallyPath, tally, std::move(done));
            });
}

void Delete(const QString& path, Answer<> answer)
{
    Request(path, IsDocumentPath(path), std::move(answer),
            [&](DocumentStore& store, auto done) { store.Delete(path, std::move(done)); });
}

// Gives the fields as stored, without the id entry, so a document with a field of that name can be
// read here.
void ReadFields(const QString& path, Reply<MaybeDocument> callback, Notice onFailure)
{
    Get(path, Source::ServerOrCache, Either(std::move(callback), std::move(onFailure)));
}

void ReadDocument(const QString& path, Reply<MaybeDocument> callback, Notice onFailure)
{
    // `onFailure` is copied here and moved only below, because a clash of names and a failed
    // request both need it.
    auto deliver = [path, callback = std::move(callback), onFailure](MaybeDocument document) {
        // The id is the last part of the path: "stories/a/seasons/b" gives "b". A missing document
        // has nothing to add it to and goes on as an empty value.
        if (document && !AddId(*document, path.section('/', -1)))
            return Notify(onFailure);
        Notify(callback, document);
    };
    ReadFields(path, std::move(deliver), std::move(onFailure));
}

// One document that clashes fails the whole list, so the caller never takes a shortened list for a
// full one. An empty collection is a success with an empty list.
void ReadList(const Query& query, Reply<DocumentList> callback, Notice onFailure)
{
    auto deliver = [callback = std::move(callback), onFailure](const QList<Document>& documents) {
        DocumentList list;
        list.reserve(documents.size());
        for (const Document& document : documents) {
            // `emplace_back` returns the new entry, so the id goes into the list's copy and the
            // answer stays unchanged.
            if (!AddId(list.emplace_back(document.fields), document.id))
                return Notify(onFailure);
        }
        Notify(callback, list);
    };
    Run(query, Source::ServerOrCache, Either<QList<Document>>(std::move(deliver), std::move(onFailure)));
}

// Documents without an index are left out of the result.
Query InIndexOrder(const QString& collection)
{
    return {.collection = collection, .orderBy = Config::Index};
}

// The limit applies after sorting, so it keeps the latest documents. Those without a timestamp are
// left out.
Query NewestFirst(const QString& collection, int limit)
{
    return {.collection = collection, .orderBy = Config::Timestamp, .descending = true, .limit = limit};
}

} // namespace Zintu::Requests
