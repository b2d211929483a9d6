#pragma once

#include <QPointer>
#include <QTcpServer>

namespace Zintu::Test {

/// A proxy on loopback in front of one web server, which can let a request through and lose its answer, as a
/// connection that breaks at the wrong moment does. It speaks HTTP/1.1, one request at a time on each connection.
class LosingProxy {
public:
    explicit LosingProxy(quint16 serverPort);

    quint16 Port() const { return m_server.serverPort(); }

    /// The next `times` requests whose target holds `part` reach the server, and their answers are dropped with
    /// their connections.
    void LoseAnswers(const QString& part, int times = 1);
    /// The same, but their connections stay open, as to a server that has stopped answering.
    void StallAnswers(const QString& part, int times = 1);
    /// Every answer from now on is kept back until `ReleaseAnswers`, as by a server that is stopped and goes on.
    void HoldAnswers() { m_holds = true; }
    void ReleaseAnswers();
    /// Calls `call` once, as the next request whose target holds `part` arrives, before it is passed on.
    void BeforePassing(const QString& part, std::function<void()> call)
    {
        m_before = part;
        m_call = std::move(call);
    }
    /// The targets of the requests that were passed on, in order.
    const QStringList& Targets() const { return m_targets; }
    /// The most requests of one call of Firestore's REST API, such as ":commit", that were at the server at once:
    /// passed on, and not yet answered.
    int MostAtOnce(const QString& call) const { return m_mostAtOnce.value(call); }

private:
    struct Link;

    void Pass(Link& link);
    void Answer(Link& link);

    quint16 m_serverPort;
    QTcpServer m_server;
    QString m_losing;
    int m_losses = 0;
    bool m_stalls = false;
    bool m_holds = false;
    QList<QPointer<Link>> m_holding;
    QString m_before;
    std::function<void()> m_call;
    QStringList m_targets;
    QHash<QString, int> m_atOnce;
    QHash<QString, int> m_mostAtOnce;
};

} // namespace Zintu::Test
