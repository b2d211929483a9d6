/*
 * Exercises the backend that runs inside the app: sign-in with local tokens, document writes under
 * a foreign lock, push messages between devices, and the bucket's web listing. The tests go
 * through the same service interfaces as the app does. Where one needs a second party, it opens
 * its own database connection or restarts as another device on the same backend.
 */
#include "platform/embedded/BackendFolder.h"
#include "platform/runtime/Database.h"
#include "platform/services/Functions.h"
#include "platform/services/Messaging.h"
#include "platform/services/Web.h"
#include "support/DeviceTest.h"

#include <QElapsedTimer>
#include <QXmlStreamReader>

namespace Zintu::Test {

using Code = Error::Code;
using EmbeddedAuthTest = DeviceTest;

TEST_F(EmbeddedAuthTest, ALocalTokenOpensNoPasswordAccountAndAppleNeedsItsNonce)
{
    const auto signIn = [](Credential::Provider provider, const QString& email) {
        // The token is plain JSON. Its nonce "00" does not belong to the raw nonce "raw" that the
        // credential brings along, and it is this mismatch that the Apple sign-in must notice.
        const Credential credential{provider, R"({"sub": "1", "nonce": "00", "email": ")" + email + "\"}", {}, "raw"};
        return Await<AuthUser>(
            [&](auto answer) { Services::Current().auth->SignInWithCredential(credential, answer); });
    };
    SignUp("ann@example.com");

    EXPECT_EQ(CodeOf(signIn(Credential::Provider::Google, "ann@example.com")), Code::AlreadyExists);
    // Bob has no account yet, so this refusal cannot come from a clash of addresses.
    EXPECT_EQ(CodeOf(signIn(Credential::Provider::Apple, "bob@example.com")), Code::Denied);
}

using EmbeddedDocumentsTest = DeviceTest;

TEST_F(EmbeddedDocumentsTest, AWriterInAnotherProcessNeverHoldsUpTheMainThread)
{
    Put("counters/a", {{"count", 1}});
    Database other(BackendFolder{options.backendDir}.Documents());
    // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it until the COMMIT below, so
    // the merge cannot finish in between.
    other.Execute("BEGIN IMMEDIATE");

    std::optional<Result<>> written;
    QElapsedTimer asking;
    asking.start();
    Services::Current().documents->Merge("counters/a", {{"count", FieldValue::Increment(1)}},
                                         [&](const Result<>& result) { written = result; });
    EXPECT_LT(asking.elapsed(), 1000) << "The write waited for the lock on the main thread.";
    // Gives an answer that came too early, such as a failure over the lock, the chance to arrive
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(written);

    other.Execute("COMMIT");
    Settle();
    ASSERT_TRUE(written);
    ValueOf(*written);
    EXPECT_EQ(Read("counters/a")["count"], 2);
}

class PushTest : public DeviceTest {
protected:
    /// Starts messaging, and returns the paths of the messages that it delivers.
    QStringList Receive()
    {
        QStringList paths;
        // The connections end with this object. Without it, a message delivered after the return
        // would be appended to a list that no longer exists.
        const QObject listener;
        Messaging& messaging = *Services::Current().messaging;
        QObject::connect(&messaging, &Messaging::tokenReceived, &listener, [this](auto received) { token = received; });
        QObject::connect(&messaging, &Messaging::messageReceived, &listener,
                         [&](const PushMessage& message) { paths.append(message.data["deep_path"]); });
        messaging.Start();
        Settle();
        return paths;
    }

    static void Notify(const QStringList& tokens, const QString& path)
    {
        const QVariantMap data{{"title", "Comments"}, {"tokens", tokens}, {"deep_path", path}};
        ValueOf(Await<QVariant>(
            [&](auto answer) { Services::Current().functions->Call("sendNotification", data, answer); }));
    }

    QString token;
};

TEST_F(PushTest, ANotificationReachesItsDeviceOnceAtItsNextOnlineStart)
{
    Receive();
    const QString first = token;
    // The token is named twice, yet "one" may arrive only once. It also has to wait for a later
    // start, so the same run receives nothing.
    Notify({first, first}, "one");
    EXPECT_EQ(Receive(), QStringList());

    RestartAs("second");
    Notify({first}, "two");
    EXPECT_EQ(Receive(), QStringList());
    EXPECT_NE(token, first);

    RestartAs("first", {"--offline"});
    // Being offline must not use up the waiting messages: both are still there for the next start.
    EXPECT_EQ(Receive(), QStringList());
    Restart({"--push", R"({"deep_path": "StoryReviews/tapped"})"});
    EXPECT_EQ(Receive(), (QStringList{"one", "two", "StoryReviews/tapped"}));
    EXPECT_EQ(Receive(), QStringList());
    EXPECT_EQ(token, first);

    Restart();
    EXPECT_EQ(Receive(), QStringList());
}

class BucketWebTest : public DeviceTest {
protected:
    // With two files to a page, three files are enough to need a second page.
    void Configure(Options& options) override { options.listingPageSize = 2; }

    static Result<QByteArray> Get(const QString& rest)
    {
        const QUrl url(Services::Current().settings.bucketUrl + rest);
        return Await<QByteArray>([&](auto answer) { Services::Current().web->Get(url, answer); });
    }

    static QStringList Texts(const QByteArray& listing, const QString& element)
    {
        QStringList texts;
        QXmlStreamReader xml(listing);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
                texts.append(xml.readElementText());
        }
        // The loop also ends when the XML is broken, so without this check a damaged listing would
        // pass for a short one.
        EXPECT_FALSE(xml.hasError());
        return texts;
    }
};

TEST_F(BucketWebTest, ListsEveryFileAPageAtATime)
{
    // The files are stored in another order than the listing's, where "Live" comes before "c.txt"
    // because capitals sort first.
    for (const QString path : {"c.txt", "Live/02 Cats & <Dogs>/a.txt", "Live/01 One/a.txt"})
        PutFile(path, "text");

    const QByteArray first = ValueOf(Get(""));
    EXPECT_EQ(Texts(first, "Key"), (QStringList{"Live/01 One/a.txt", "Live/02 Cats & <Dogs>/a.txt"}));
    EXPECT_EQ(Texts(first, "IsTruncated"), QStringList{"true"});

    // The marker is a file path and may hold "&" and spaces, which would split or spoil the query
    // if they were not encoded.
    const QString next = "?marker=" + QUrl::toPercentEncoding(Texts(first, "NextMarker").value(0));
    const QByteArray last = ValueOf(Get(next));
    EXPECT_EQ(Texts(last, "Key"), QStringList{"c.txt"});
    EXPECT_EQ(Texts(last, "IsTruncated"), QStringList{"false"});

    // Even a file stored under the same path must get a higher generation, so that a reader of the
    // listing can tell that it changed.
    PutFile("c.txt", "next");
    EXPECT_GT(Texts(ValueOf(Get(next)), "Generation").value(0).toLongLong(),
              Texts(last, "Generation").value(0).toLongLong());
}

TEST_F(BucketWebTest, ServesAFileAtItsPathAndNothingOutsideTheBucket)
{
    PutFile("Live/01 One/a.txt", "text");

    EXPECT_EQ(ValueOf(Get("Live/01%20One/a.txt?alt=media&token=1")), "text");
    // An encoded ".." must not lead out of the bucket to the accounts database that lies beside
    // it.
    EXPECT_EQ(CodeOf(Get("%2E%2E/accounts.sqlite")), Code::NotFound);
    SetOnline(false);
    EXPECT_EQ(CodeOf(Get("Live/01%20One/a.txt")), Code::Unavailable);
}

} // namespace Zintu::Test
