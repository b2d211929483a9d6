#pragma once

#include "platform/services/Result.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <chrono>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace Zintu {

class Device;

/// One request to a Firebase service.
struct HttpRequest {
    static HttpRequest Post(const QString& url, const QJsonObject& body);

    QByteArray verb;
    QString url; ///< Percent-encoded already.
    QByteArray body;
    QByteArray contentType;
    QByteArray authorization;
    /// The server may act on it as soon as it arrives, so that Qt never sends it again by itself. Where its connection
    /// closes before any answer, most often one that the server had closed while idle, it goes once more at once.
    bool isSentOnce = false;
};

/// What came back.
struct HttpResponse {
    bool Ok() const { return status / 100 == 2; }
    /// The service understood the request and will never take it, so that trying again is of no use.
    bool IsRefusal() const;
    /// The service's own "error" object; empty when there is none.
    QJsonObject ServiceError() const;
    Error Failure() const;
    /// The body of a success. One that is not JSON, as from a hotel's login page, is a failure.
    Result<QJsonDocument> Json() const;

    int status = 0; ///< 0 when no whole answer came.
    QByteArray body;
    /// A request sent once went again, since its first connection closed before any answer: the server may have
    /// acted on the first.
    bool wasSentAgain = false;
};

/// For a success whose body is not what the service would send.
Error UnreadableAnswer();

/// Makes the requests of all Firebase clients, over shared connections, and tells whether they get through.
class Http : public QObject {
    Q_OBJECT

public:
    using Done = std::function<void(const HttpResponse&)>;

    /// A request fails after `timeout` without a byte in either direction.
    Http(const Device& device, std::chrono::milliseconds timeout);
    ~Http() override;

    /// Fails without trying while the device is offline; a press has asked the network again by `TryNetwork` first.
    void Send(const HttpRequest& request, Done done);
    /// Tries whatever the device says, for the sake of the signal, and then calls `done`. A probe for a press that
    /// waits on it gives up after `timeout`.
    void Probe(const QString& url, const std::function<void()>& done = {},
               std::optional<std::chrono::milliseconds> timeout = {});

    /// How long a reader waits on the network for what the device holds: a connection that works has answered by
    /// then, and one that has said nothing for as long counts as silent.
    std::chrono::milliseconds Patience() const { return m_patience; }
    /// Calls `then` once the patience has passed, on the main thread, unless this has gone by then.
    void AfterPatience(const std::function<void()>& then);

signals:
    void requestEnded(bool wasAnswered);
    /// A request has waited a patience, and for as long nothing has come back from any: the connection neither
    /// refuses nor answers. The request itself waits on until its own time-out.
    void silent();

private:
    void Transmit(const HttpRequest& request, Done done, std::optional<std::chrono::milliseconds> timeout = {},
                  bool isSentAgain = false);

    void Watch(QNetworkReply& reply);
    void WatchFrom(QNetworkReply& reply, const std::shared_ptr<qint64>& sentAt);
    /// Emits `silent` where a request has waited a patience, and nothing has come back for as long.
    void TellSilence();

    const Device& m_device;
    std::chrono::milliseconds m_timeout;
    std::chrono::milliseconds m_patience;
    QElapsedTimer m_age;
    qint64 m_lastHeard = -1;                                  ///< By `m_age`, when a byte last came back.
    QHash<QNetworkReply*, std::shared_ptr<qint64>> m_waiting; ///< When each request under way last sent.
    std::unique_ptr<QNetworkAccessManager> m_network;
    QObject m_listener; ///< Goes first, so that the requests which the manager aborts as it goes are not heard of.
};

} // namespace Zintu
