#pragma once

#include "data/Callbacks.h"
#include "platform/services/DocumentStore.h"

/// The steps that the operations of `FirestoreManager` share. A request for an unsound path fails without reaching
/// the store, and every failure is logged.
namespace Zintu::Requests {

void Get(const QString& path, Source source, Answer<MaybeDocument> answer);
void Run(const Query& query, Source source, Answer<QList<Document>> answer);
void Add(const QString& collection, const DocumentMap& fields, Answer<QString> answer);
void Set(const QString& path, const DocumentMap& fields, Answer<> answer = {});
void Update(const QString& path, const DocumentMap& fields, Answer<> answer = {});
void Merge(const QString& path, const DocumentMap& fields, Answer<> answer = {});
/// Merges `fields` into `path`, and `tally` into `tallyPath` with what they gained there, in one step.
void MergeAndTally(const QString& path, const DocumentMap& fields, const QString& tallyPath, const DocumentMap& tally,
                   Answer<> answer = {});
void Delete(const QString& path, Answer<> answer = {});

/// Reads a document's fields alone.
void ReadFields(const QString& path, Reply<MaybeDocument> callback, Notice onFailure);
/// Reads a document, with its id under "id". One that has a field of that name fails, and so does its list.
void ReadDocument(const QString& path, Reply<MaybeDocument> callback, Notice onFailure);
void ReadList(const Query& query, Reply<DocumentList> callback, Notice onFailure);

Query InIndexOrder(const QString& collection);
Query NewestFirst(const QString& collection, int limit = 0);

/// An answer that passes on the value, or says that there is none.
template <typename T>
Answer<T> Either(Reply<T> callback, Notice onFailure)
{
    return [callback = std::move(callback), onFailure = std::move(onFailure)](const Result<T>& result) {
        if (result.Ok())
            Notify(callback, result.Value());
        else
            Notify(onFailure);
    };
}

/// An answer that passes on only whether the request succeeded.
inline auto Succeeded(Outcome callback)
{
    return [callback = std::move(callback)](const auto& result) { Notify(callback, result.Ok()); };
}

} // namespace Zintu::Requests
