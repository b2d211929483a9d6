/*
 * Fetches a web address and answers with its body or an error. Get turns away other schemes and an
 * offline device before it touches the network; after that, the reply's finished signal brings the
 * result to Outcome.
 */
#include "platform/desktop/NetworkWeb.h"

#include "platform/services/Device.h"
#include "platform/services/Support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Zintu {

namespace {

constexpr int silenceLimitMilliseconds = 15'000;

Result<QByteArray> Outcome(QNetworkReply& reply)
{
    // Gives 0 when no HTTP response arrived, which fails the test for 2xx below.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply.error() == QNetworkReply::NoError && status / 100 == 2)
        return reply.readAll();

    // Qt's own text for a bad status quotes the address, whose query may hold a token.
    const QString reason = status >= 300 ? QString("status %1").arg(status) : reply.errorString();
    // A 404 becomes NotFound and a 503 Unavailable, both naming the status; a lost connection is
    // Unavailable with Qt's text.
    return Error{status == 404 ? Error::Code::NotFound : Error::Code::Unavailable, reply.url().host() + ": " + reason};
}

} // namespace

NetworkWeb::NetworkWeb(const Device& device) : m_device(device) {}

NetworkWeb::~NetworkWeb() = default;

void NetworkWeb::Get(const QUrl& url, Answer<QByteArray> answer)
{
    if (url.scheme() != "http" && url.scheme() != "https")
        return AnswerLater(std::move(answer), Error{Error::Code::InvalidArgument, "This is not a web address."});
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());

    // Made on demand, as most runs never leave the machine.
    if (!m_network) {
        m_network = std::make_unique<QNetworkAccessManager>();
        // Counts time without any data, so a slow but steady download is not cut off.
        m_network->setTransferTimeout(silenceLimitMilliseconds);
    }
    QNetworkReply* reply = m_network->get(QNetworkRequest(url));
    const auto finish = [reply, answer = std::move(answer), pending = PendingWork()] {
        // Deletion waits for the event loop, so the reply can still be read below and outlives its
        // own signal.
        reply->deleteLater();
        answer(Outcome(*reply));
    };
    QObject::connect(reply, &QNetworkReply::finished, reply, finish, Qt::SingleShotConnection);
}

} // namespace Zintu
