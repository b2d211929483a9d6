/*
 * Checks three desktop services through the shared device fixture: the journal behind analytics,
 * the simulated Apple sign-in and the web client. The sign-in test plays the user by answering the
 * system dialog, and the web test runs its own small HTTP server on the loopback address.
 */
#include "platform/services/Analytics.h"
#include "platform/services/SignInProviders.h"
#include "platform/services/Web.h"
#include "support/DeviceTest.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>

namespace Zintu::Test {

using Code = Error::Code;
using DesktopServicesTest = DeviceTest;

TEST_F(DesktopServicesTest, TheJournalStaysBoundedAndKeepsTheNewestEntriesWhole)
{
    // Some 1.5 MB of text goes in, so old entries have to give way.
    constexpr int count = 300;
    for (int i = 0; i < count; ++i)
        Services::Current().analytics->LogEvent("read", {{"n", i}, {"text", QString(5000, 'x')}});

    EXPECT_LE(QFileInfo(options.dataDir + "/journal.jsonl").size(), Journal::sizeLimit);
    const QList<JournalEntry> entries = Recorded("analytics", "read");
    ASSERT_GT(entries.size(), 100);
    // The entries left must be an unbroken run up to the last one written. If 120 remain, the
    // first has n = 300 - 120 = 180 and the last has n = 299.
    EXPECT_EQ(entries.first().values["n"], count - entries.size());
    EXPECT_EQ(entries.last().values["n"], count - 1);
    EXPECT_EQ(entries.last().time, clock.Now());
}

TEST_F(DesktopServicesTest, AppleTellsTheNameAndTheAddressOnlyTheFirstTime)
{
    QList<Result<AppleIdCredential>> answers;
    const auto ask = [&] { Services::Current().apple->SignIn("00", [&](const auto& got) { answers << got; }); };
    ask();
    SystemDialogs().Choose("Ann Lee", "ann@example.com");
    Restart();
    ask();
    // The user picks the same name and address again, so their absence from the second answer is
    // the service's doing. What was told before has to outlast the restart.
    SystemDialogs().Choose("Ann Lee", "ann@example.com");
    ask();
    SystemDialogs().Dismiss();

    ASSERT_EQ(answers.size(), 3);
    EXPECT_EQ(ValueOf(answers[0]).fullName, "Ann Lee");
    // The sum is empty only if both the name and the address are.
    EXPECT_EQ(ValueOf(answers[1]).fullName + ValueOf(answers[1]).email, "");
    EXPECT_EQ(CodeOf(answers[2]), Code::Cancelled);
}

TEST_F(DesktopServicesTest, TheWebFetchesOnlyWebAddressesThatSucceed)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [client] {
            // The path names the status to answer with: skipping the five characters of "GET /" in
            // "GET /404 HTTP/1.1" leaves "404".
            const QByteArray status = client->readAll().mid(qstrlen("GET /"), 3);
            client->write("HTTP/1.1 " + status + " Status\r\nConnection: close\r\nContent-Length: 4\r\n\r\nbody");
            client->disconnectFromHost();
        });
    });
    const auto get = [](const QString& url) {
        return Await<QByteArray>([&](auto answer) { Services::Current().web->Get(QUrl(url), answer); });
    };
    const QString root = QString("http://127.0.0.1:%1/").arg(server.serverPort());

    EXPECT_EQ(ValueOf(get(root + "200")), "body");
    EXPECT_EQ(CodeOf(get(root + "404")), Code::NotFound);
    EXPECT_EQ(CodeOf(get(root + "503")), Code::Unavailable);
    // The file exists, so the error comes from the kind of address and not from a missing file.
    EXPECT_EQ(CodeOf(get("file://" + TempFile("secret", "text"))), Code::InvalidArgument);
}

} // namespace Zintu::Test
