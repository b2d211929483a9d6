#include "platform/firebase/Http.h"

#include "platform/runtime/Background.h"
#include "platform/services/Device.h"
#include "platform/services/Support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace Zintu {

namespace {

enum Status { BadRequest = 400, Unauthorized, Forbidden = 403, NotFound, Timeout = 408, Conflict, TooMany = 429 };

HttpResponse ResponseOf(QNetworkReply& reply)
{
    // Qt numbers the faults of the connection first; those from there on restate the status. (One that Qt could not
    // send again has no status either.)
    const QNetworkReply::NetworkError error = reply.error();
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return {};
    return {reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply.readAll()};
}

/// A body that can be read only once. Qt sends a request again by itself when its connection closes before the
/// answer, which the server may have acted on already; with this it fails the request with `ContentReSendError`
/// instead. (A `QBuffer` would not do: Qt reads its bytes straight from its array.)
class BodyReadOnce final : public QIODevice {
public:
    BodyReadOnce(QByteArray body, QObject* parent) : QIODevice(parent), m_body(std::move(body))
    {
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_body.size(); }
    bool reset() override { return !m_wasRead && QIODevice::reset(); }
    bool seek(qint64 position) override { return (!m_wasRead || position == pos()) && QIODevice::seek(position); }

private:
    qint64 readData(char* data, qint64 most) override
    {
        const qint64 size = std::min(most, m_body.size() - pos());
        std::copy_n(m_body.constData() + pos(), size, data);
        m_wasRead = m_wasRead || size > 0;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray m_body;
    bool m_wasRead = false;
};

} // namespace

HttpRequest HttpRequest::Post(const QString& url, const QJsonObject& body)
{
    return {"POST", url, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json"};
}

bool HttpResponse::IsRefusal() const
{
    const QJsonObject error = ServiceError();
    const bool mayPass =
        status == Unauthorized || status == Timeout || status == TooMany || error["status"] == "ABORTED";
    return status / 100 == 4 && !error.isEmpty() && !mayPass;
}

QJsonObject HttpResponse::ServiceError() const
{
    // A call that streams its answer wraps its error in the same array.
    const QJsonDocument json = QJsonDocument::fromJson(body);
    return (json.isArray() ? json[0]["error"] : json["error"]).toObject();
}

Error HttpResponse::Failure() const
{
    switch (status) {
    case 0:
        return OfflineError();
    case BadRequest:
        return {Error::Code::InvalidArgument, "The server did not accept the request. Please update the app."};
    case Unauthorized:
        return {Error::Code::Denied, "Please log in again."};
    case Forbidden:
        return {Error::Code::Denied, "This account is not allowed to do that."};
    case NotFound:
        return {Error::Code::NotFound, "The server does not have that."};
    case Conflict:
        return {Error::Code::AlreadyExists, "The server has that already."};
    default:
        return {Error::Code::Unavailable, "The server is not available right now. Please try again in a moment."};
    }
}

Result<QJsonDocument> HttpResponse::Json() const
{
    if (!Ok())
        return Failure();
    const QJsonDocument json = QJsonDocument::fromJson(body);
    if (json.isNull())
        return UnreadableAnswer();
    return json;
}

Error UnreadableAnswer()
{
    return {Error::Code::Unavailable, "The server's answer could not be read. Check your connection and try again."};
}

Http::Http(const Device& device, std::chrono::milliseconds timeout)
    : m_device(device), m_timeout(timeout), m_patience(std::min(timeout / 4, std::chrono::milliseconds(1000)))
{
    m_age.start();
}

Http::~Http() = default;

void Http::Send(const HttpRequest& request, Done done)
{
    if (m_device.IsOnline())
        return Transmit(request, std::move(done));
    Later([self = QPointer(this), done = std::move(done)] {
        if (self)
            done({});
    });
}

void Http::Probe(const QString& url, const std::function<void()>& done,
                 std::optional<std::chrono::milliseconds> timeout)
{
    Transmit(
        {"GET", url},
        [done](const HttpResponse&) {
            if (done)
                done();
        },
        timeout);
}

void Http::AfterPatience(const std::function<void()>& then)
{
    // The silence, if any, is told first, so that whatever `then` asks for next goes by it.
    QTimer::singleShot(m_patience, Qt::PreciseTimer, this, [this, then] {
        TellSilence();
        then();
    });
}

void Http::TellSilence()
{
    const qint64 now = m_age.elapsed();
    const bool isSilent = std::ranges::any_of(m_waiting, [&](const std::shared_ptr<qint64>& sentAt) {
        return std::max(*sentAt, m_lastHeard) + m_patience.count() <= now;
    });
    if (isSilent)
        emit silent();
}

void Http::Watch(QNetworkReply& reply)
{
    // From when the last of the request went out, so that a slow upload does not count as silence.
    const auto sentAt = std::make_shared<qint64>(m_age.elapsed());
    const auto heard = [this] { m_lastHeard = m_age.elapsed(); };
    connect(&reply, &QNetworkReply::uploadProgress, &reply, [this, sentAt] { *sentAt = m_age.elapsed(); });
    connect(&reply, &QNetworkReply::metaDataChanged, &reply, heard);
    connect(&reply, &QNetworkReply::readyRead, &reply, heard);
    m_waiting.insert(&reply, sentAt);
    WatchFrom(reply, sentAt);
}

void Http::WatchFrom(QNetworkReply& reply, const std::shared_ptr<qint64>& sentAt)
{
    const auto due = [this, sentAt] { return std::max(*sentAt, m_lastHeard) + m_patience.count(); };
    QTimer::singleShot(std::max<qint64>(due() - m_age.elapsed(), 0), Qt::PreciseTimer, &reply,
                       [=, this, reply = &reply] {
                           if (reply->isFinished())
                               return;
                           if (due() > m_age.elapsed())
                               return WatchFrom(*reply, sentAt);
                           emit silent();
                       });
}

void Http::Transmit(const HttpRequest& request, Done done, std::optional<std::chrono::milliseconds> timeout,
                    bool isSentAgain)
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    // Qt verifies certificates and offers HTTP/2 unless told otherwise.
    QNetworkRequest head(QUrl::fromEncoded(request.url.toUtf8()));
    head.setTransferTimeout(int(timeout.value_or(m_timeout).count()));
    head.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (!request.contentType.isEmpty())
        head.setRawHeader("Content-Type", request.contentType);
    if (!request.authorization.isEmpty())
        head.setRawHeader("Authorization", request.authorization);

    QNetworkReply* reply = nullptr;
    if (request.isSentOnce) {
        auto* body = new BodyReadOnce(request.body, &m_listener);
        reply = m_network->sendCustomRequest(head, request.verb, body);
        body->setParent(reply);
    } else {
        reply = m_network->sendCustomRequest(head, request.verb, request.body);
    }
    Watch(*reply);
    const auto finish = [=, this, done = std::move(done), pending = PendingWork()] {
        reply->deleteLater();
        m_waiting.remove(reply);
        // A connection that closes before any answer was, most often, one that the server had closed while idle, and
        // then the request never reached it. Once more at once costs nothing, and the caller hears that it went again.
        if (request.isSentOnce && !isSentAgain && reply->error() == QNetworkReply::ContentReSendError)
            return Transmit(request, done, timeout, true);
        HttpResponse response = ResponseOf(*reply);
        response.wasSentAgain = isSentAgain;
        if (response.status != 0)
            m_lastHeard = m_age.elapsed();
        emit requestEnded(response.status != 0);
        done(response);
    };
    connect(reply, &QNetworkReply::finished, &m_listener, finish, Qt::SingleShotConnection);
}

} // namespace Zintu
