#include "platform/firebase/documents/FirestoreClient.h"

#include "platform/embedded/DocumentCodec.h"
#include "platform/firebase/FirebaseSession.h"
#include "platform/firebase/documents/FirestoreMessages.h"
#include "platform/runtime/Background.h"
#include "platform/services/Paths.h"

#include <QJsonArray>

namespace Zintu {

namespace {

/// What a batch says of each document, by its name.
QHash<QString, MaybeDocument> DocumentsOfBatch(const QJsonArray& entries)
{
    QHash<QString, MaybeDocument> documents;
    for (const QJsonValue entry : entries) {
        if (const QJsonValue found = entry["found"]; found.isObject())
            documents.insert(found["name"].toString(), DecodeFields(found["fields"].toObject()));
        else
            documents.insert(entry["missing"].toString(), std::nullopt);
    }
    return documents;
}

Result<QList<Document>> DocumentsOfQuery(const QJsonDocument& json)
{
    if (!json.isArray())
        return UnreadableAnswer();
    QList<Document> documents;
    for (const QJsonValue entry : json.array()) {
        // The answer is a stream, which may break off with an error after it has begun well.
        if (!entry.isObject() || entry["error"].isObject())
            return UnreadableAnswer();
        if (const QJsonValue document = entry["document"]; document.isObject())
            documents.append(
                {document["name"].toString().section('/', -1), DecodeFields(document["fields"].toObject())});
    }
    return documents;
}

} // namespace

void FirestoreClient::Read(const QString& path, Answer<MaybeDocument> answer)
{
    if (m_gathered.isEmpty())
        Later(m_tether.Tie([this] { BatchGet(std::exchange(m_gathered, {})); }));
    m_gathered[path].append(std::move(answer));
}

void FirestoreClient::Read(const Query& query, Answer<QList<Document>> answer)
{
    const QString parent = ParentOf(query.collection);
    const QString call = (parent.isEmpty() ? "" : '/' + QUrl::toPercentEncoding(parent, "/")) + ":runQuery";
    const auto deliver = [answer = std::move(answer)](const Result<QJsonDocument>& json) {
        answer(json.Ok() ? DocumentsOfQuery(json.Value()) : json.Failure());
    };
    Post(m_session.Uid(), call, {{"structuredQuery", ToStructuredQuery(query)}}, deliver);
}

void FirestoreClient::Commit(const PendingWrite& write, Answer<> answer)
{
    const auto deliver = [kind = write.kind, answer = std::move(answer)](const Result<QJsonDocument>& json) {
        if (json.Ok())
            return answer(json.Value()["commitTime"].isString() ? Result<>() : UnreadableAnswer());
        // Nobody else knows the id, so this is our own earlier try, whose answer was lost.
        const bool hadArrived = kind == DocumentWrite::Kind::Add && json.Failure().code == Error::Code::AlreadyExists;
        answer(hadArrived ? Result<>() : json.Failure());
    };
    Post(write.owner, ":commit", {{"writes", QJsonArray{ToWriteMessage(write, NameOf(write.path))}}}, deliver);
}

void FirestoreClient::BatchGet(const Reads& reads)
{
    QJsonArray names;
    for (const QString& path : reads.keys())
        names.append(NameOf(path));

    Post(m_session.Uid(), ":batchGet", {{"documents", names}}, [this, reads](const Result<QJsonDocument>& json) {
        // One document that may not be read has its whole batch refused.
        const bool triesEachAlone = !json.Ok() && json.Failure().code != Error::Code::Unavailable && reads.size() > 1;
        const auto documents = DocumentsOfBatch(json.Ok() ? json.Value().array() : QJsonArray());
        for (const auto& [path, answers] : reads.asKeyValueRange()) {
            if (triesEachAlone) {
                BatchGet({{path, answers}});
                continue;
            }
            const auto document = documents.find(NameOf(path));
            const Error failure = json.Ok() ? UnreadableAnswer() : json.Failure();
            for (const Answer<MaybeDocument>& answer : answers)
                answer(document != documents.end() ? Result<MaybeDocument>(*document) : failure);
        }
    });
}

void FirestoreClient::Post(const QString& uid, const QString& call, const QJsonObject& body,
                           Answer<QJsonDocument> answer)
{
    const auto deliver = [answer = std::move(answer)](const HttpResponse& response) {
        if (response.Ok() || response.IsRefusal())
            answer(response.Json());
        else
            answer(Error{Error::Code::Unavailable, response.Failure().message});
    };
    m_session.SendAs(uid, HttpRequest::Post(m_session.project.firestoreUrl + call, body), m_tether.Tie(deliver));
}

QString FirestoreClient::NameOf(const QString& path) const
{
    return m_session.project.documentRoot + '/' + path;
}

} // namespace Zintu
