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
    : m_session(std::move(session)),
      m_database(device.DataFolder() + "/firestore-" + m_session->project.id + ".sqlite", CreateTables),
      m_client(*m_session), m_queue(device, *m_session, m_client, m_turns, m_database)
{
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
    const auto onFetched = [=, this](const Result<T>& fetched) {
        if (fetched.Ok() || (source == Source::ServerOrCache && fetched.Failure().code == Error::Code::Unavailable))
            AnswerFromCache(what, fetched, answer);
        else
            answer(fetched);
        m_turns.EndRead(scope);
    };
    const auto fetch = [=, this] { m_turns.BeginRead(scope, [=, this] { m_client.Read(what, onFetched); }); };

    if (source == Source::ServerOrCache)
        return fetch();
    m_queue.WhenSent([=](const Result<>& sent) { sent.Ok() ? fetch() : answer(sent.Failure()); });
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

void FirebaseDocuments::Write(const DocumentWrite& write, Answer<> answer)
{
    m_queue.Add({write, m_session->Uid()}, std::move(answer));
}

} // namespace Zintu
