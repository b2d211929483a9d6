/*
 * Turns reads and writes of documents into Firestore REST calls, and their JSON answers back into
 * documents, transform results or errors. Single-document reads are gathered and leave as one
 * batch, while a query goes out by itself at once. A plain write is one commit; a write with a
 * tally first reads its document, then commits both changes together, starting over if the
 * document changed in between. Every call leaves through `Send` under the uid it is given: the
 * session's current one for reads, the write's owner for commits.
 */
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
    // Keyed by the full resource name, so that answers are matched to paths by name and not by
    // their position in the batch. A missing document is stored as a null value, which differs
    // from a name that the batch didn't mention at all.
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
        // An entry without a document is skipped, so a query that matches nothing gives an empty
        // list and not a failure.
        if (const QJsonValue document = entry["document"]; document.isObject())
            documents.append(
                {document["name"].toString().section('/', -1), DecodeFields(document["fields"].toObject())});
    }
    return documents;
}

} // namespace

void FirestoreClient::Read(const QString& path, Answer<MaybeDocument> answer)
{
    // This check must come before the append below: only the read that finds the map empty
    // schedules a batch, and those that follow join it. The exchange empties the map as the batch
    // leaves, so the next read schedules a new one.
    if (m_gathered.isEmpty())
        Later(m_tether.Tie([this] { BatchGet(std::exchange(m_gathered, {})); }));
    // Two reads of the same path share one name in the request, and each gets the answer.
    m_gathered[path].append(std::move(answer));
}

void FirestoreClient::Read(const Query& query, Answer<QList<Document>> answer)
{
    // The call is addressed to the parent of the collection: for `a/b/c` it is `/a/b:runQuery`,
    // and for a collection at the root just `:runQuery`. Slashes stay unencoded, since they
    // separate the segments of the URL.
    const QString parent = ParentOf(query.collection);
    const QString call = (parent.isEmpty() ? "" : '/' + QUrl::toPercentEncoding(parent, "/")) + ":runQuery";
    const auto deliver = [answer = std::move(answer)](const Result<QJsonDocument>& json) {
        answer(json.Ok() ? DocumentsOfQuery(json.Value()) : json.Failure());
    };
    Post(m_session.Uid(), call, {{"structuredQuery", ToStructuredQuery(query)}}, deliver);
}

void FirestoreClient::Commit(const PendingWrite& write, Answer<Applied> answer)
{
    // Another device's write may come between, but seldom many times running.
    constexpr int tries = 5;
    if (!write.tallyPath.isEmpty())
        return CommitWithTally(write, tries, answer);

    const auto deliver = [write, answer = std::move(answer)](const Result<QJsonDocument>& json) {
        if (json.Ok()) {
            if (!json.Value()["commitTime"].isString())
                return answer(UnreadableAnswer());
            return answer(Applied{TransformResults(write, json.Value()["writeResults"][0])});
        }
        // Nobody else knows the id, so this is our own earlier try, whose answer was lost.
        const bool hadArrived =
            write.kind == DocumentWrite::Kind::Add && json.Failure().code == Error::Code::AlreadyExists;
        // An add that had already arrived counts as a success, but its transform results are lost
        // with the first answer, so `Applied` is empty and `DocumentCache::Confirm` has no server
        // values to put in.
        answer(hadArrived ? Result<Applied>(Applied{}) : json.Failure());
    };
    Post(write.owner, ":commit", {{"writes", QJsonArray{ToWriteMessage(write, NameOf(write.path))}}}, deliver);
}

/// The gain is worked out from the document as it is read, and the commit holds only while it is still so.
void FirestoreClient::CommitWithTally(const PendingWrite& write, int triesLeft, const Answer<Applied>& answer)
{
    const QString name = NameOf(write.path);
    const auto commit = [=, this](const QJsonObject& entry) {
        const QJsonValue found = entry["found"];
        const MaybeDocument before =
            found.isObject() ? MaybeDocument(DecodeFields(found["fields"].toObject())) : std::nullopt;
        // A write that can't be applied to what was read ends here, before anything is committed.
        const Result<MaybeDocument> after = ApplyWrite(write, before);
        if (!after.Ok())
            return answer(after.Failure());

        QJsonObject first = ToWriteMessage(write, name);
        // Ties the commit to the state just read: the same update time, or still no document.
        // Without it, a change made in between would leave the tally with a gain worked out from
        // old values.
        first["currentDocument"] =
            found.isObject() ? QJsonObject{{"updateTime", found["updateTime"]}} : QJsonObject{{"exists", false}};
        const DocumentWrite tally = TallyOf(write, before, after.Value());
        // The order matters: the results come back in the order of the writes, so index 0 belongs
        // to the document and index 1 to the tally.
        const QJsonObject body{{"writes", QJsonArray{first, ToWriteMessage(tally, NameOf(tally.path))}}};
        Send(write.owner, ":commit", body, [=, this](const HttpResponse& response) {
            const QString status = response.ServiceError()["status"].toString();
            if (response.Ok()) {
                const Result<QJsonDocument> json = response.Json();
                if (!json.Ok() || !json.Value()["commitTime"].isString())
                    return answer(UnreadableAnswer());
                const QJsonValue results = json.Value()["writeResults"];
                return answer(Applied{TransformResults(write, results[0]), TransformResults(tally, results[1])});
            }
            if (status != "FAILED_PRECONDITION" && status != "ALREADY_EXISTS")
                return answer(response.IsRefusal() ? response.Failure()
                                                   : Error{Error::Code::Unavailable, response.Failure().message});
            // Each new try reads the document again, since the gain must be worked out afresh.
            // Starting from 5, the fifth conflict finds `triesLeft` at 1 and ends as unavailable.
            if (triesLeft > 1)
                return CommitWithTally(write, triesLeft - 1, answer);
            answer(Error{Error::Code::Unavailable, "Other writes to " + write.path + " kept coming between."});
        });
    };
    Post(write.owner, ":batchGet", {{"documents", QJsonArray{name}}}, [=](const Result<QJsonDocument>& json) {
        if (!json.Ok())
            return answer(json.Failure());
        const QJsonObject entry = json.Value().array().first().toObject();
        if (!entry["found"].isObject() && !entry["missing"].isString())
            return answer(UnreadableAnswer());
        commit(entry);
    });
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
                // A batch of one never splits again, so this goes one level deep: three paths
                // refused together become three requests, and only those refused alone fail.
                BatchGet({{path, answers}});
                continue;
            }
            // A document reported missing is found here with a null value and answered as a
            // success. A name that a good answer left out is a failure, so it isn't taken for a
            // missing document.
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
    Send(uid, call, body, [answer = std::move(answer)](const HttpResponse& response) {
        // Failures other than refusals become `Unavailable`, the code on which `FirebaseDocuments`
        // turns to its cache and asks again later. A refusal keeps its own error.
        if (response.Ok() || response.IsRefusal())
            answer(response.Json());
        else
            answer(Error{Error::Code::Unavailable, response.Failure().message});
    });
}

void FirestoreClient::Send(const QString& uid, const QString& call, const QJsonObject& body,
                           std::function<void(const HttpResponse&)> deliver)
{
    HttpRequest request = HttpRequest::Post(m_session.project.firestoreUrl + call, body);
    request.isSentOnce = call == ":commit"; // The queue decides when a write goes again.
    m_session.SendAs(uid, request, m_tether.Tie(std::move(deliver)));
}

QString FirestoreClient::NameOf(const QString& path) const
{
    return m_session.project.documentRoot + '/' + path;
}

} // namespace Zintu
