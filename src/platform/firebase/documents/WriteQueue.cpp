/*
 * Carries each write from Add to disk and on to the server, and removes it from disk once the
 * server has accepted or refused it. SendNext reads the oldest write, Send commits it in its turn,
 * and Finish or Stall closes the round. m_isSending spans the round, so the several callers of
 * SendNext cannot start a second one. m_writers holds those awaiting one write's outcome,
 * m_waiting those awaiting an empty queue.
 */
#include "platform/firebase/documents/WriteQueue.h"

#include "platform/embedded/DatabaseThread.h"
#include "platform/firebase/FirebaseSession.h"
#include "platform/firebase/documents/DocumentCache.h"
#include "platform/firebase/documents/FirestoreClient.h"
#include "platform/firebase/documents/Turns.h"
#include "platform/firebase/documents/WriteTable.h"
#include "platform/services/Device.h"
#include "platform/services/Support.h"

#include <QDebug>
#include <QPointer>

namespace Zintu {

WriteQueue::WriteQueue(const Device& device, FirebaseSession& session, FirestoreClient& client, Turns& turns,
                       DatabaseThread& database)
    : m_device(device), m_session(session), m_client(client), m_turns(turns), m_database(database)
{
    connect(&device, &Device::onlineChanged, this, [this] {
        // The write under way may wait out its time-out on a silent connection; nobody need wait with it.
        if (!m_device.IsOnline()) {
            AnswerWriters();
            AnswerWaiting(OfflineError());
        }
        Resume();
    });
    connect(&session, &FirebaseSession::userChanged, this, &WriteQueue::Resume);
    SendNext();
}

void WriteQueue::Add(const PendingWrite& write, Answer<> answer)
{
    const auto onQueued = [this, answer = std::move(answer)](const Result<qint64>& id) {
        if (!id.Ok())
            return answer(id.Failure());
        // The write stays on disk for the retry or the returning connection to send, so nothing is
        // started here and the writer is answered at once.
        if (m_retries.IsWaiting() || !m_device.IsOnline())
            return answer({});
        m_writers.insert(id.Value(), answer);
        // Safe on disk, it need not hold up a reader beyond the patience.
        m_session.http.AfterPatience([self = QPointer(this), id = id.Value()] {
            // Taking the writer out lets it be answered only once: whoever comes after finds an
            // empty answer.
            if (const Answer<> writer = self ? self->m_writers.take(id) : Answer<>())
                writer({});
        });
        SendNext();
    };
    m_database.Run<qint64>([write](Database& database) { return WriteTable::Append(database, write); }, onQueued);
}

void WriteQueue::WhenSent(Answer<> answer)
{
    const auto wait = [this, answer = std::move(answer)](const Result<>&) {
        m_waiting.append(answer);
        Resume();
    };
    // By way of the database, to come after the writes that are still on their way to it.
    m_database.Run<std::monostate>([](Database&) { return Result<>(); }, wait);
}

void WriteQueue::Resume()
{
    m_retries.Reset();
    SendNext();
}

void WriteQueue::SendNext()
{
    if (std::exchange(m_isSending, true))
        return;

    using Next = std::optional<PendingWrite>;
    const QString uid = m_session.Uid();
    const auto onNext = [this, uid](const Result<Next>& next) {
        if (!next.Ok())
            return Stall(next.Failure());
        if (next.Value())
            return Send(*next.Value());
        m_isSending = false;
        // If the user changed during the read, their own SendNext was turned away by m_isSending,
        // and this empty result says nothing of their writes.
        if (uid != m_session.Uid())
            return SendNext();
        AnswerWriters(); // Any that are left wait on disk for their user to come back.
        AnswerWaiting({});
    };
    m_database.Run<Next>([uid](Database& database) { return WriteTable::Oldest(database, uid); }, onNext);
}

void WriteQueue::Send(const PendingWrite& write)
{
    // A refused write is finished like an accepted one, or it would block every write behind it.
    const auto onOutcome = [this, write](const Result<Applied>& outcome) {
        if (!outcome.Ok() && outcome.Failure().code == Error::Code::Unavailable)
            Stall(outcome.Failure());
        else
            Finish(write, outcome);
        // Held reads are let go only after Finish has handed the cache update to the database.
        m_turns.EndWrite();
    };
    m_turns.BeginWrite(write.path, [=, this] { m_client.Commit(write, onOutcome); });
}

void WriteQueue::Finish(const PendingWrite& write, const Result<Applied>& outcome)
{
    if (!outcome.Ok())
        qWarning() << "The server refused a write to" << write.path << "-" << outcome.Failure().message;

    // One transaction, so that an accepted write cannot leave the queue without its results
    // reaching the cache, or reach the cache and be sent again.
    const auto remove = [write, outcome](Database& database) {
        database.Transaction([&] {
            WriteTable::Remove(database, write.id);
            if (outcome.Ok())
                DocumentCache::Confirm(database, write, outcome.Value());
        });
        return Result<>();
    };
    m_database.Run<std::monostate>(remove, [this, id = write.id, outcome](const Result<>& removed) {
        if (const Answer<> answer = m_writers.take(id))
            answer(outcome.Ok() ? Result<>() : outcome.Failure());
        if (!removed.Ok())
            return Stall(removed.Failure());
        // Cleared before Resume, whose SendNext would otherwise return at once.
        m_isSending = false;
        Resume();
    });
}

void WriteQueue::Stall(const Error& error)
{
    m_isSending = false;
    // Offline no retry is set, as onlineChanged resumes the queue.
    if (m_device.IsOnline())
        m_retries.Retry([this] { SendNext(); });
    // Writers hear success, as their writes are on disk; those waiting for the server hear the
    // error.
    AnswerWriters();
    AnswerWaiting(error);
}

void WriteQueue::AnswerWriters()
{
    for (const Answer<>& answer : std::exchange(m_writers, {}))
        answer({});
}

void WriteQueue::AnswerWaiting(const Result<>& outcome)
{
    for (const Answer<>& answer : std::exchange(m_waiting, {}))
        answer(outcome);
}

} // namespace Zintu
