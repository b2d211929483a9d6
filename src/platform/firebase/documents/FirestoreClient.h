#pragma once

#include "platform/firebase/Http.h"
#include "platform/firebase/documents/PendingWrite.h"
#include "platform/runtime/Tether.h"

#include <QJsonObject>

namespace Zintu {

class FirebaseSession;

/// Cloud Firestore's REST API. Every failure that may pass is `Unavailable`; any other is the server's last word.
class FirestoreClient {
public:
    explicit FirestoreClient(FirebaseSession& session) : m_session(session) {}

    /// The reads of one turn of the event loop travel in one request.
    void Read(const QString& path, Answer<MaybeDocument> answer);
    void Read(const Query& query, Answer<QList<Document>> answer);
    /// Sends the write once, and answers what its transforms left.
    void Commit(const PendingWrite& write, Answer<Applied> answer);

private:
    using Reads = QMap<QString, QList<Answer<MaybeDocument>>>;

    void BatchGet(const Reads& reads);
    void CommitWithTally(const PendingWrite& write, int triesLeft, const Answer<Applied>& answer);
    void Post(const QString& uid, const QString& call, const QJsonObject& body, Answer<QJsonDocument> answer);
    void Send(const QString& uid, const QString& call, const QJsonObject& body,
              std::function<void(const HttpResponse&)> deliver);
    QString NameOf(const QString& path) const;

    FirebaseSession& m_session;
    Reads m_gathered;
    Tether m_tether;
};

} // namespace Zintu
