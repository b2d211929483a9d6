/*
 * Takes the place of the services by pointing the emulator variables at its own port. `Serve`
 * waits for a whole request, records it for `Requests`, and writes what `NextResponse` picks from
 * the scripts. Requests that match no script are recorded too.
 */
#include "support/ScriptedServer.h"

#include "support/FirebaseServers.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace Zintu::Test {

namespace {

QByteArray HeaderOf(const QString& head, const QString& name)
{
    // A missing header gives an empty value, which as a length reads as 0.
    const QRegularExpression header("\r\n" + name + ": ([^\r]*)", QRegularExpression::CaseInsensitiveOption);
    return header.match(head).captured(1).toUtf8();
}

} // namespace

ScriptedServer::ScriptedServer()
{
    // Must listen before the variables are set, since they need the port.
    m_server.listen(QHostAddress::LocalHost);
    PointEmulatorVariablesAt([this](const QString&) { return m_server.serverPort(); });
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { Serve(socket); });
    });
}

ScriptedServer::~ScriptedServer()
{
    ClearEmulatorVariables();
}

QList<ScriptedServer::Request> ScriptedServer::Requests(const QString& part) const
{
    QList<Request> requests = m_requests;
    requests.removeIf([&](const Request& request) { return !request.target.contains(part); });
    return requests;
}

void ScriptedServer::Serve(QTcpSocket* socket)
{
    // Only peeks, so that an incomplete request stays in the socket and is looked at afresh when
    // more arrives.
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const qsizetype headSize = received.indexOf("\r\n\r\n") + 4;
    const QString head = received.left(headSize);
    if (headSize < 4 || received.size() < headSize + HeaderOf(head, "Content-Length").toInt())
        return;

    const QString target = head.section(' ', 1, 1);
    m_requests.append({target, HeaderOf(head, "Authorization"), socket->readAll().sliced(headSize)});
    const Response response = NextResponse(target);
    if (response.status == dropsTheConnection)
        socket->abort();
    else if (response.status != staysSilent)
        socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\nContent-Length: " +
                      QByteArray::number(response.body.size()) + "\r\n\r\n" + response.body);
}

ScriptedServer::Response ScriptedServer::NextResponse(const QString& target)
{
    for (auto script = m_scripts.begin(); script != m_scripts.end(); ++script) {
        // Scripts are tried in the order of their keys, not of the calls to `On`: for
        // "documents:commit", ":commit" comes before "documents". Responses A and B are given as
        // A, B, B and so on, so a list needs at least one.
        if (target.contains(script.key()))
            return script->size() > 1 ? script->takeFirst() : script->first();
    }
    return {404};
}

} // namespace Zintu::Test
