/*
 * Reads, stores and deletes files in Cloud Storage over HTTP. Each operation goes through Send,
 * which turns away impossible paths and has the session add the current user's token. Local files
 * are read and written in the background, before an upload and after a download, and the callbacks
 * that may come late are tied to m_tether.
 */
#include "platform/firebase/FirebaseBucket.h"

#include "platform/firebase/FirebaseSession.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QMimeDatabase>

namespace Zintu {

namespace {

Result<ObjectMetadata> MetadataOf(const HttpResponse& response)
{
    const Result<QJsonDocument> json = response.Json();
    if (!json.Ok())
        return json.Failure();
    // A missing or malformed time gives an invalid QDateTime, and the whole answer then counts as
    // unreadable.
    const QDateTime updated = QDateTime::fromString(json.Value()["updated"].toString(), Qt::ISODateWithMs);
    if (!updated.isValid())
        return UnreadableAnswer();
    // Through QVariant, because the service writes the size as a string: "2048" gives 2048, as a
    // plain number would.
    return ObjectMetadata{updated, json.Value()["size"].toVariant().toLongLong()};
}

} // namespace

void FirebaseBucket::GetMetadata(const QString& path, Answer<ObjectMetadata> answer)
{
    // Whoever asks has a copy on the device, or goes on to download one: neither waits beyond the patience.
    const auto isAnswered = std::make_shared<bool>(false);
    // The response and the patience race, and the first to come answers. The flag is shared
    // because each callback holds its own copy of this lambda; a late response is dropped, though
    // its request is not cancelled.
    const auto once = [isAnswered, answer = std::move(answer)](const Result<ObjectMetadata>& metadata) {
        if (!std::exchange(*isAnswered, true))
            answer(metadata);
    };
    Send(path, {"GET", UrlOf(path)}, [once](const HttpResponse& response) { once(MetadataOf(response)); });
    // An empty response has status 0, so the caller is told the same as when offline. With a
    // timeout of 2 s the patience is 500 ms; from 4 s on it stays at 1 s.
    m_session->http.AfterPatience(m_tether.Tie([once] { once(HttpResponse().Failure()); }));
}

void FirebaseBucket::Download(const QString& path, const QString& localFile, Answer<> answer)
{
    auto write = [this, localFile, answer = std::move(answer)](const HttpResponse& response) {
        if (!response.Ok())
            return answer(response.Failure());
        // The caller hears of success once the file is written, not when its bytes have arrived.
        RunInBackground([localFile, body = response.body] { return WriteWholeFile(localFile, body); },
                        m_tether.Tie(answer));
    };
    Send(path, {"GET", UrlOf(path) + "?alt=media"}, std::move(write));
}

void FirebaseBucket::Upload(const QString& localFile, const QString& path, Answer<> answer)
{
    const auto send = [this, path, answer = std::move(answer)](const Result<QByteArray>& content) {
        if (!content.Ok())
            return answer(content.Failure());
        const QString url = m_session->project.objectsUrl + "?name=" + QUrl::toPercentEncoding(path);
        // Goes by the extension in the bucket's path, not by the content or the local name:
        // "a/b.png" gives image/png, and an unknown extension application/octet-stream.
        const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
        Send(path, {"POST", url, content.Value(), type.toUtf8()}, [answer](const HttpResponse& response) {
            // A successful status is not enough: without readable metadata the upload counts as
            // failed.
            const Result<ObjectMetadata> stored = MetadataOf(response);
            answer(stored.Ok() ? Result<>() : stored.Failure());
        });
    };
    RunInBackground([localFile] { return ReadWholeFile(localFile); }, m_tether.Tie(send));
}

void FirebaseBucket::Delete(const QString& path, Answer<> answer)
{
    Send(path, {"DELETE", UrlOf(path)}, [answer = std::move(answer)](const HttpResponse& response) {
        // Goes by the status alone, since Json() would make a failure of an empty body.
        answer(response.Ok() ? Result<>() : response.Failure());
    });
}

QString FirebaseBucket::UrlOf(const QString& path) const
{
    // The slashes are encoded as well, so that the path stays one segment of the address:
    // "a/b.png" becomes "a%2Fb.png".
    return m_session->project.objectsUrl + '/' + QUrl::toPercentEncoding(path);
}

void FirebaseBucket::Send(const QString& path, const HttpRequest& request, Http::Done done)
{
    // The user is whoever is signed in now, and a guest's request goes without a token. A bad path
    // is answered through Later, so its callback does not run inside the call.
    if (IsFilePath(path))
        m_session->SendAs(m_session->Uid(), request, std::move(done), "Firebase");
    else
        Later([done = std::move(done)] { done({.status = 404}); });
}

} // namespace Zintu
