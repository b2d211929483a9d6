#include "platform/firebase/Http.h"
#include "support/DeviceTest.h"

#include <QProcess>
#include <QSslConfiguration>

// What the emulators cannot show, since they speak plain HTTP/1.1: that the requests to Firebase itself check whom
// they speak to, and take HTTP/2 where it is offered.
namespace Zintu::Test {

namespace {

/// A server on loopback of HTTP/2 over TLS, with a certificate of its own, which answers with the version of HTTP.
class TlsServer {
public:
    TlsServer()
    {
        const QString folder = QCoreApplication::applicationDirPath() + "/../build-servers";
        m_process.start(folder + "/node_modules/node", {folder + "/tls-server.js"});
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30'000)) {
        }
        const QByteArray line = m_process.readLine();
        if (!line.startsWith("READY "))
            throw std::runtime_error("The TLS server failed; ./test installs it. " + line.toStdString());
        const QJsonDocument ready = QJsonDocument::fromJson(line.sliced(6));
        url = "https://127.0.0.1:" + QString::number(ready["port"].toInt()) + '/';
        certificate = QSslCertificate(ready["certificate"].toString().toUtf8());
    }
    ~TlsServer()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    QString url;
    QSslCertificate certificate;

private:
    QProcess m_process;
};

} // namespace

class FirebaseTls : public DeviceTest {
protected:
    ~FirebaseTls() override { QSslConfiguration::setDefaultConfiguration(m_usual); }

    HttpResponse Get()
    {
        Http http(*Services::Current().device, std::chrono::seconds(20));
        std::optional<HttpResponse> response;
        http.Send({"GET", server.url}, [&](const HttpResponse& answer) { response = answer; });
        Settle();
        EXPECT_TRUE(response) << "Never answered.";
        return response.value_or(HttpResponse());
    }

    void TrustTheServer()
    {
        QSslConfiguration trusting = m_usual;
        trusting.addCaCertificate(server.certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }

    TlsServer server;

private:
    const QSslConfiguration m_usual = QSslConfiguration::defaultConfiguration();
};

TEST_F(FirebaseTls, SpeaksOnlyToATrustedServerAndOverHttp2)
{
    ASSERT_FALSE(server.certificate.isNull());
    EXPECT_EQ(Get().status, 0);

    TrustTheServer();
    const HttpResponse response = Get();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "2.0");
}

} // namespace Zintu::Test
