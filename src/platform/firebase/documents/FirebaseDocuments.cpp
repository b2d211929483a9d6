#include "platform/firebase/documents/FirebaseDocuments.h"

#include "platform/firebase/FirebaseSession.h"
#include "platform/firebase/documents/DocumentCache.h"
#include "platform/firebase/documents/WriteTable.h"
#include "platform/services/Device.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

namespace Zintu {

namespace {

void CreateTables(Database& database)
{
    DocumentCache::Create(database);
    WriteTable::Create(database);
}

} // namespace

FirebaseDocuments::FirebaseDocuments(std::shared_ptr<FirebaseSession> session, const Device& device)
    : m_device(device), m_session(std::move(session)),
      m_database(device.DataFolder() + "/firestore-" + m_session->project.id + ".sqlite", CreateTables),
      m_client(*m_session), m_queue(device, *m_session, m_client, m_turns, m_database)
{
    connect(&device, &Device::onlineChanged, this, [this] {
        if (m_device.IsOnline())
            AskAgain();
    });
}

void FirebaseDocuments::Get(const QString& path, Source source, Answer<MaybeDocument> answer)
{
    if (!IsDocumentPath(path))
        return AnswerLater(std::move(answer), InvalidPathError(path));
    Read(path, path, source, std::move(answer));
}

void FirebaseDocuments::Run(const Query& query, Source source, Answer<QList<Document>> answer)
{
    if (!IsCollectionPath(query.collection))
        return AnswerLater(std::move(answer), InvalidPathError(query.collection));
    Read(query, query.collection, source, std::move(answer));
}

template <typename What, typename T>
void FirebaseDocuments::Read(const What& what, const QString& scope, Source source, Answer<T> answer)
{
    // A read that may be answered from the cache gives way to it once the server has taken a patience, or at once
    // where the server cannot be reached, in which case it is asked again once it can. What the server says later
    // still goes into the cache, and is told where it differs. One that may not fails then, where the connection is
    // silent.
    const auto isAnswered = std::make_shared<bool>(false);
    const auto onFetched = [=, this](const Result<T>& fetched) {
        const bool wasAnswered = std::exchange(*isAnswered, true);
        const bool isUnreachable = !fetched.Ok() && fetched.Failure().code == Error::Code::Unavailable;
        if (!wasAnswered && (fetched.Ok() || (source == Source::ServerOrCache && isUnreachable)))
            AnswerFromCache(what, fetched, answer);
        else if (!wasAnswered)
            answer(fetched);
        else if (fetched.Ok())
            RememberLate(what, fetched.Value());
        if (source == Source::ServerOrCache && isUnreachable)
            AskAgainLater<What, T>(what, scope);
        m_turns.EndRead(scope);
    };
    const auto fetch = [=, this] {
        m_turns.BeginRead(scope, [=, this] {
            m_client.Read(what, onFetched);
            m_session->http.AfterPatience(m_tether.Tie([=, this] {
                if (source == Source::ServerOrCache)
                    GiveWay(what, isAnswered, answer);
                else
                    FailWhenSilent(isAnswered, answer);
            }));
        });
    };

    if (source == Source::ServerOrCache)
        return fetch();
    m_queue.WhenSent([=](const Result<>& sent) { sent.Ok() ? fetch() : answer(sent.Failure()); });
}

template <typename What, typename T>
void FirebaseDocuments::GiveWay(const What& what, const std::shared_ptr<bool>& isAnswered, Answer<T> answer)
{
    if (*isAnswered)
        return;
    const auto read = [what, uid = m_session->Uid()](Database& database) {
        return DocumentCache::Read(database, uid, what);
    };
    m_database.Run<T>(read, [isAnswered, answer = std::move(answer)](const Result<T>& cached) {
        if (cached.Ok() && !std::exchange(*isAnswered, true))
            answer(cached);
    });
}

template <typename T>
void FirebaseDocuments::FailWhenSilent(const std::shared_ptr<bool>& isAnswered, Answer<T> answer)
{
    if (*isAnswered)
        return;
    if (!m_device.IsOnline()) {
        *isAnswered = true;
        return answer(OfflineError()); // The connection has been found silent.
    }
    // The request may have gone out a moment after the read was asked for, and its silence is told a moment later.
    m_session->http.AfterPatience(m_tether.Tie([=, this] { FailWhenSilent(isAnswered, answer); }));
}

template <typename What, typename T>
void FirebaseDocuments::AnswerFromCache(const What& what, const Result<T>& fetched, Answer<T> answer)
{
    const auto read = [what, fetched, uid = m_session->Uid()](Database& database) {
        if (fetched.Ok())
            DocumentCache::Remember(database, what, fetched.Value());
        return DocumentCache::Read(database, uid, what);
    };
    // A full disk need not spoil what the server said.
    m_database.Run<T>(read, [fetched, answer = std::move(answer)](const Result<T>& cached) {
        answer(cached.Ok() ? cached : fetched);
    });
}

template <typename What, typename T>
void FirebaseDocuments::RememberLate(const What& what, const T& fetched)
{
    const auto remember = [what, fetched, uid = m_session->Uid()](Database& database) {
        const Result<T> before = DocumentCache::Read(database, uid, what);
        DocumentCache::Remember(database, what, fetched);
        const Result<T> after = DocumentCache::Read(database, uid, what);
        return before.Ok() != after.Ok() || (after.Ok() && before.Value() != after.Value());
    };
    m_database.Run<bool>(remember, m_tether.Tie([this](const Result<bool>& differs) {
        if (differs.Ok() && differs.Value())
            emit answeredLate();
    }));
}

template <typename What, typename T>
void FirebaseDocuments::AskAgainLater(const What& what, const QString& scope)
{
    // A device that stays offline for long may be asked for much: what is read again is held to a bound.
    constexpr std::size_t mostAskedAgain = 1000;
    if (m_toAskAgain.size() >= mostAskedAgain)
        return;
    m_toAskAgain.insert_or_assign(DocumentCache::KeyOf(what), [=, this] {
        m_turns.BeginRead(scope, [=, this] {
            m_client.Read(what, [=, this](const Result<T>& fetched) {
                if (fetched.Ok())
                    RememberLate(what, fetched.Value());
                else if (fetched.Failure().code == Error::Code::Unavailable)
                    AskAgainLater<What, T>(what, scope);
                m_turns.EndRead(scope);
            });
        });
    });
}

void FirebaseDocuments::AskAgain()
{
    for (const auto& [key, read] : std::exchange(m_toAskAgain, {}))
        read();
}

void FirebaseDocuments::Write(const DocumentWrite& write, Answer<> answer)
{
    m_queue.Add({write, m_session->Uid()}, std::move(answer));
}

} // namespace Zintu
