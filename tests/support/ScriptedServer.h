#pragma once

#include <QJsonDocument>
#include <QTcpServer>

namespace Zintu::Test {

/// A web server on loopback that stands in for every Firebase service, and answers as the test tells it to.
class ScriptedServer {
public:
    struct Request {
        QString target;
        QByteArray authorization;
        QByteArray body;

        QJsonDocument Json() const { return QJsonDocument::fromJson(body); }
    };
    struct Response {
        int status = 200;
        QByteArray body;
    };
    // In place of a status.
    static constexpr int dropsTheConnection = -1;
    static constexpr int staysSilent = -2;

    ScriptedServer();
    ~ScriptedServer();

    /// Requests whose target holds `part` get these responses in turn, and the last one from then on.
    void On(const QString& part, const QList<Response>& responses) { m_scripts[part] = responses; }
    QList<Request> Requests(const QString& part) const;

private:
    void Serve(QTcpSocket* socket);
    Response NextResponse(const QString& target);

    QMap<QString, QList<Response>> m_scripts;
    QList<Request> m_requests;
    QTcpServer m_server;
};

} // namespace Zintu::Test
