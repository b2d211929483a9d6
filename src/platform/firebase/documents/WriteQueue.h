#pragma once

#include "platform/firebase/Backoff.h"
#include "platform/firebase/documents/PendingWrite.h"

#include <QMap>
#include <QObject>

namespace Zintu {

class DatabaseThread;
class Device;
class FirebaseSession;
class FirestoreClient;
class Turns;

/// Puts every write on disk, and sends them from there one by one, each only under the user who made it.
/// One write is on its way at a time, from the moment it is read from disk until its outcome is on disk: a retry, a
/// returning connection or a change of user only asks for the next, and waits for that one's outcome.
class WriteQueue : public QObject {
public:
    WriteQueue(const Device& device, FirebaseSession& session, FirestoreClient& client, Turns& turns,
               DatabaseThread& database);

    /// Answers as the server does. When that cannot be reached, or takes more than the patience, the write is safe on
    /// disk and counts as done.
    void Add(const PendingWrite& write, Answer<> answer);
    /// Answers once the server has every write that this user has added so far, or cannot be reached.
    void WhenSent(Answer<> answer);

private:
    void Resume();
    void SendNext();
    void Send(const PendingWrite& write);
    void Finish(const PendingWrite& write, const Result<Applied>& outcome);
    /// Ends the turn of the write that was on its way, if any.
    void Stall(const Error& error);
    void AnswerWriters();
    void AnswerWaiting(const Result<>& outcome);

    const Device& m_device;
    FirebaseSession& m_session;
    FirestoreClient& m_client;
    Turns& m_turns;
    DatabaseThread& m_database;
    QMap<qint64, Answer<>> m_writers;
    QList<Answer<>> m_waiting;
    Backoff m_retries;
    bool m_isSending = false; ///< From the read of the next write until its outcome is kept.
};

} // namespace Zintu
