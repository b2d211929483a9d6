/*
 * Each client connection gets a `Link` with its own connection to the server, and bytes travel
 * both ways through it. `Pass` gathers what the client sends until a whole request is there,
 * forwards it, and marks on the link what is to become of its answer. `Answer` then acts on those
 * marks: it holds the bytes back, writes them to the client or drops them. The two share the
 * counts of requests at the server, which `Pass` raises and `Answer` lowers.
 */
#include "support/LosingProxy.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace Zintu::Test {

/// One client's connection, and the one to the server that goes with it. It lives as long as the client's.
struct LosingProxy::Link : QObject {
    explicit Link(QTcpSocket* client) : QObject(client), client(client) {}

    QTcpSocket* client;
    QTcpSocket server;
    QByteArray received;
    QByteArray held; ///< From the server, while answers are held.
    QString waiting; ///< The call of the request that is at the server, if any.
    bool losesAnswer = false;
    bool stalls = false;
};

namespace {

/// ":commit" for a commit, and the same for each call of Firestore's REST API.
QString CallOf(const QString& target)
{
    const QString last = target.section('/', -1);
    // "documents:commit?x=1" gives ":commit"; a target with no colon in its last part is returned
    // whole.
    return last.contains(':') ? ':' + last.section(':', -1).section('?', 0, 0) : target;
}

qsizetype ContentLength(const QByteArray& head)
{
    // Without the header the capture is empty and converts to 0, so a request with no body ends
    // with its head.
    static const QRegularExpression header("\r\nContent-Length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    return header.match(QString::fromLatin1(head)).captured(1).toLongLong();
}

} // namespace

LosingProxy::LosingProxy(quint16 serverPort) : m_serverPort(serverPort)
{
    m_server.listen(QHostAddress::LocalHost);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection()) {
            auto* link = new Link(client);
            link->server.connectToHost(QHostAddress::LocalHost, m_serverPort);
            QObject::connect(client, &QIODevice::readyRead, link, [this, link] { Pass(*link); });
            QObject::connect(&link->server, &QIODevice::readyRead, link, [this, link] { Answer(*link); });
            QObject::connect(&link->server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
    });
}

void LosingProxy::LoseAnswers(const QString& part, int times)
{
    m_losing = part;
    m_losses = times;
    m_stalls = false;
}

void LosingProxy::StallAnswers(const QString& part, int times)
{
    LoseAnswers(part, times);
    // Set after `LoseAnswers`, which clears it.
    m_stalls = true;
}

void LosingProxy::Pass(Link& link)
{
    link.received += link.client->readAll();
    for (;;) {
        const qsizetype headSize = link.received.indexOf("\r\n\r\n") + 4;
        // Until the blank line has come, `indexOf` gives -1 and `headSize` is 3.
        if (headSize < 4 || link.received.size() < headSize + ContentLength(link.received.left(headSize)))
            return;
        const qsizetype size = headSize + ContentLength(link.received.left(headSize));
        const QString target = QString::fromLatin1(link.received.left(headSize)).section(' ', 1, 1);
        // Emptied before it runs, so that the call may itself set up another.
        if (m_call && target.contains(m_before))
            std::exchange(m_call, {})();
        link.server.write(link.received.left(size));
        link.received.remove(0, size);

        m_targets.append(target);
        link.waiting = CallOf(target);
        // Two commits passed on before either is answered make both numbers 2; an answer lowers
        // only `m_atOnce`.
        m_mostAtOnce[link.waiting] = std::max(m_mostAtOnce[link.waiting], ++m_atOnce[link.waiting]);
        if (m_losses > 0 && target.contains(m_losing)) {
            --m_losses;
            link.losesAnswer = true;
            link.stalls = m_stalls;
        }
    }
}

void LosingProxy::ReleaseAnswers()
{
    // Cleared first, or `Answer` would put each link back on the list.
    m_holds = false;
    for (const QPointer<Link>& link : std::exchange(m_holding, {})) {
        if (link)
            Answer(*link);
    }
}

void LosingProxy::Answer(Link& link)
{
    if (m_holds) {
        if (link.held.isEmpty())
            m_holding.append(&link);
        link.held += link.server.readAll();
        return;
    }
    link.held += link.server.readAll();
    // Counted down at the answer's first bytes; later pieces find `waiting` empty.
    if (!link.waiting.isEmpty())
        --m_atOnce[std::exchange(link.waiting, {})];
    if (!link.losesAnswer) {
        link.client->write(std::exchange(link.held, {}));
        return;
    }
    // The server has done what was asked, and nobody hears of it.
    link.held.clear();
    // A stalled link keeps `losesAnswer`, so the rest of a long answer is dropped too.
    if (!link.stalls) {
        link.server.abort();
        link.client->abort();
    }
}

} // namespace Zintu::Test
