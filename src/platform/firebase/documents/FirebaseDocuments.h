#pragma once

#include "platform/embedded/DatabaseThread.h"
#include "platform/embedded/WritingStore.h"
#include "platform/firebase/documents/FirestoreClient.h"
#include "platform/firebase/documents/Turns.h"
#include "platform/firebase/documents/WriteQueue.h"
#include "platform/runtime/Tether.h"

namespace Zintu {

/// The documents in Cloud Firestore, behind a cache and a queue on disk that carry the app over a bad connection.
class FirebaseDocuments final : public WritingStore {
public:
    /// Throws `DatabaseError`.
    FirebaseDocuments(std::shared_ptr<FirebaseSession> session, const Device& device);

    void Get(const QString& path, Source source, Answer<MaybeDocument> answer) override;
    void Run(const Query& query, Source source, Answer<QList<Document>> answer) override;

private:
    /// `what` is a document's path or a query, and `scope` the document or the collection that it reads.
    template <typename What, typename T>
    void Read(const What& what, const QString& scope, Source source, Answer<T> answer);
    template <typename What, typename T>
    void AnswerFromCache(const What& what, const Result<T>& fetched, Answer<T> answer);
    /// Answers from the cache alone, where that holds what is asked for.
    template <typename What, typename T>
    void GiveWay(const What& what, const std::shared_ptr<bool>& isAnswered, Answer<T> answer);
    /// Fails a read that only the server may answer once the connection is found silent, unless it is answered first.
    template <typename T>
    void FailWhenSilent(const std::shared_ptr<bool>& isAnswered, Answer<T> answer);
    /// Keeps what the server said after the cache answered in its place, and tells where that changes the answer.
    template <typename What, typename T>
    void RememberLate(const What& what, const T& fetched);
    /// The cache answered a read that the server could not: it is asked again once the server can be reached.
    template <typename What, typename T>
    void AskAgainLater(const What& what, const QString& scope);
    void AskAgain();
    void Write(const DocumentWrite& write, Answer<> answer) override;

    const Device& m_device;
    std::shared_ptr<FirebaseSession> m_session;
    DatabaseThread m_database;
    FirestoreClient m_client;
    Turns m_turns;
    WriteQueue m_queue;
    /// By what they read, so that a read asked for many times while offline goes once.
    std::map<QString, std::function<void()>> m_toAskAgain;
    Tether m_tether;
};

} // namespace Zintu
