/*
 * Holds the general reads and writes for a path that the caller supplies. Each passes its
 * callbacks on to a helper from Requests; for writes, Succeeded or Either first fits them to the
 * store's result.
 */
#include "data/FirestoreManager.h"

#include "data/Requests.h"

namespace Zintu {

using namespace Requests;

void FirestoreManager::GetDocument(const QString& path, Reply<MaybeDocument> callback, Notice onFailure)
{
    ReadDocument(path, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetDocumentsList(const QString& path, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList(InIndexOrder(path), std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetDocumentsListTemp(const QString& path, Reply<DocumentList> callback, Notice onFailure)
{
    // Unlike GetDocumentsList this asks for no order, so callers must not rely on one.
    ReadList({path}, std::move(callback), std::move(onFailure));
}

void FirestoreManager::AddDocument(const DocumentMap& values, const QString& collectionPath, Reply<QString> callback,
                                   Notice onFailure)
{
    // Either sends the new id to one callback or the failure to the other.
    Add(collectionPath, values, Either(std::move(callback), std::move(onFailure)));
}

void FirestoreManager::UpdateDocument(const DocumentMap& values, const QString& path, Outcome callback)
{
    Merge(path, values, Succeeded(std::move(callback)));
}

void FirestoreManager::DeleteDocument(const QString& path, Outcome callback)
{
    Delete(path, Succeeded(std::move(callback)));
}

} // namespace Zintu
