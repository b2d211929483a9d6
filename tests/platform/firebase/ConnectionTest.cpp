/*
 * Runs the Firebase services against a scripted server and checks both what they send and how they
 * bear bad answers. A test first sets the answers for a part of the address, then calls a service,
 * and then reads the recorded requests. The server belongs to the fixture and outlives Restart, so
 * requests from before and after it can be compared. Time moves through the test clock, which sets
 * off token refreshes, retries and probes without waiting.
 */
#include "platform/firebase/FirebaseProject.h"
#include "platform/services/Bucket.h"
#include "platform/services/Functions.h"
#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"
#include "support/ScriptedServer.h"

// What no real server can be made to do, or to tell: headers, tokens, and answers that go wrong.
namespace Zintu::Test {

using Code = Error::Code;
using Response = ScriptedServer::Response;
using testing::ElementsAre;

namespace {

// Documents in answers carry their full resource name, so each scripted one starts with this
// prefix.
const QByteArray root = "projects/demo-app/databases/(default)/documents/";
const Response committed{200, R"({"commitTime": "2027-01-15T12:00:00Z"})"};

// The message matters in some tests: EMAIL_EXISTS or USER_DISABLED decides what the client makes
// of the same status 400.
Response Refusal(int status, const QByteArray& message = "No.")
{
    return {status, R"({"error": {"message": ")" + message + "\"}}"};
}

Response Found(const QByteArray& path, int count)
{
    // Firestore writes integers as JSON strings, hence the quotes around the count.
    return {200, R"([{"found": {"name": ")" + root + path + R"(", "fields": {"count": {"integerValue": ")" +
                     QByteArray::number(count) + "\"}}}}]"};
}

Response Refreshed(const QByteArray& token)
{
    return {200, R"({"id_token": ")" + token + R"(", "refresh_token": "again", "expires_in": "3600"})"};
}

} // namespace

class FirebaseConnection : public DeviceTest {
protected:
    void Configure(Options& options) override
    {
        UseFirebaseProject(options);
        options.requestTimeout = timeout;
    }

    // The token names its user, so Commits can show under whom a write was sent. It is good for
    // 3600 seconds.
    void SignInAs(const QByteArray& uid)
    {
        server.On(":signUp", {{200, R"({"localId": ")" + uid + R"(", "idToken": "token-of-)" + uid +
                                        R"(", "refreshToken": "secret", "expiresIn": "3600"})"}});
        SignUp();
    }

    static DocumentStore& Store() { return *Services::Current().documents; }
    static Result<MaybeDocument> Get(const QString& path, Source source = Source::ServerOrCache)
    {
        return Await<MaybeDocument>([&](auto answer) { Store().Get(path, source, answer); });
    }
    static Result<> Count(const QString& path)
    {
        return Await([&](auto answer) { Store().Merge(path, {{"count", FieldValue::Increment(1)}}, answer); });
    }

    /// Each commit, as its document's id and its authorization.
    QStringList Commits() const
    {
        QStringList commits;
        for (const auto& request : server.Requests(":commit")) {
            const QString name = request.Json()["writes"][0]["update"]["name"].toString();
            // A request without a user has no authorization, and trimming then leaves the bare id,
            // as in "guests".
            commits.append((name.section('/', -1) + ' ' + request.authorization).trimmed());
        }
        return commits;
    }

    ScriptedServer server;
    // Configure reads this while the device starts, so a fixture that wants another value must set
    // it before SetUp.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

TEST(FirebaseAddresses, UseTlsUnlessAnEmulatorIsNamed)
{
    const FirebaseProject project({"demo-app", "key", "bucket"});
    for (const QString& url :
         {project.firestoreUrl, project.identityUrl, project.tokenUrl, project.objectsUrl, project.functionsUrl})
        EXPECT_TRUE(url.startsWith("https://")) << url.toStdString();
}

TEST_F(FirebaseConnection, TheReadsOfOneTurnTravelTogether)
{
    // The answer names a/2 before a/1, the reverse of the order asked, so results must be matched
    // by name and not by position.
    server.On(":batchGet", {{200, R"([{"missing": ")" + root + R"(a/2"}, {"found": {"name": ")" + root + "a/1\"}}]"}});
    QStringList existing;
    // None of these reads is awaited, so all three are waiting when the one request goes out. a/1
    // is asked for twice and must be answered twice.
    for (const QString path : {"a/1", "a/2", "a/1"}) {
        Store().Get(path, Source::ServerOrCache, [&existing, path](const auto& result) {
            if (ValueOf(result))
                existing.append(path);
        });
    }
    Settle();

    EXPECT_THAT(existing, ElementsAre("a/1", "a/1"));
    EXPECT_EQ(server.Requests(":batchGet").size(), 1);
}

TEST_F(FirebaseConnection, OneForbiddenDocumentDoesNotFailThoseReadWithIt)
{
    server.On(":batchGet", {Refusal(403), Found("a/1", 1)});
    // Not awaited, so that it shares a request with the read of a/1 below. The 403 answers both,
    // and a/1 succeeds only if it is asked for again without a/2.
    Store().Get("a/2", Source::ServerOrCache, [](const auto& result) { EXPECT_FALSE(result.Ok()); });
    EXPECT_TRUE(ValueOf(Get("a/1")));
}

TEST_F(FirebaseConnection, TokensAreRefreshedBeforeAndUponExpiry)
{
    SignInAs("ann");
    server.On("/v1/token", {Refreshed("second"), Refreshed("third"), Refreshed("fourth")});
    server.On(":commit", {committed, committed, Refusal(401), committed});

    Count("a/fresh");
    // The token has 200 of its 3600 seconds left, which is already too few: "old" goes out under
    // the second token.
    clock.Advance(3400);
    Count("a/old");
    // Meets the 401, so the same write is sent twice, first under the second token and then under
    // the third.
    Count("a/rejected");
    // The new run has to refresh before its first request, which needs a refresh token that was
    // kept on the device.
    Restart();
    Count("a/remembered");

    EXPECT_THAT(Commits(), ElementsAre("fresh Bearer token-of-ann", "old Bearer second", "rejected Bearer second",
                                       "rejected Bearer third", "remembered Bearer fourth"));
    EXPECT_EQ(server.Requests("/v1/token")[0].body, "grant_type=refresh_token&refresh_token=secret");
    Await([](auto answer) { Services::Current().bucket->Delete("users/ann/1%.png", answer); });
    // The whole object name is a single path segment here, so its slashes become %2F and its
    // percent sign %25. The bucket also takes the token under the word "Firebase" instead of
    // "Bearer".
    EXPECT_EQ(server.Requests("/o/users%2Fann%2F1%25.png").value(0).authorization, "Firebase fourth");
}

TEST_F(FirebaseConnection, OnlyARevokedSignInEndsIt)
{
    SignInAs("ann");
    // After a restart the next request needs a fresh token, so both reads below run into the
    // scripted refusals.
    Restart();
    // The 500 says nothing about the user and leaves the sign-in alone. USER_DISABLED does, and
    // ends it.
    server.On("/v1/token", {{500}, Refusal(400, "USER_DISABLED")});

    EXPECT_FALSE(Get("a/1").Ok());
    EXPECT_TRUE(Services::Current().auth->CurrentUser());
    EXPECT_FALSE(Get("a/1").Ok());
    EXPECT_FALSE(Services::Current().auth->CurrentUser());
}

TEST_F(FirebaseConnection, AWriteGoesOutOnlyUnderTheUserWhoMadeIt)
{
    server.On(":commit", {committed});
    server.On(":batchGet", {Found("a/anns", 1)});
    SignInAs("ann");
    Get("a/anns");
    SetOnline(false);
    // Succeeds although offline: the write is kept on the device until Ann can send it.
    ValueOf(Count("a/anns"));
    Services::Current().auth->SignOut();
    ValueOf(Count("a/guests"));

    SetOnline(true);
    SignInAs("bob");
    ValueOf(Count("a/bobs"));
    // Bob sees the server's 1, not the 2 that Ann's waiting write would make of it.
    EXPECT_EQ(Read("a/anns")["count"], 1);
    SignInAs("ann");

    // Ann's write was made first but goes out last, once she is signed in again. The guest's goes
    // out without any authorization.
    EXPECT_THAT(Commits(), ElementsAre("guests", "bobs Bearer token-of-bob", "anns Bearer token-of-ann"));
}

TEST_F(FirebaseConnection, ARefusedWriteIsDroppedAndBlocksNothing)
{
    SetOnline(false);
    Count("a/1");
    Count("a/2");
    // The answers meet the writes in order: a/1 is refused, a/2 goes through, and a/3, which is
    // made online, is refused to its caller's face.
    server.On(":commit", {Refusal(403), committed, Refusal(403)});
    SetOnline(true);

    EXPECT_EQ(CodeOf(Count("a/3")), Code::Denied);
    Restart();
    clock.Advance(60);
    // Neither the restart nor the minute after it sends a refused write again.
    EXPECT_THAT(Commits(), ElementsAre("1", "2", "3"));
}

TEST_F(FirebaseConnection, AnAdditionWhoseAnswerWasLostIsNotMadeTwice)
{
    // The 502 leaves open whether the document was made. The 409 to the second try shows that it
    // was, so it counts as success.
    server.On(":commit", {{502}, Refusal(409)});
    const QString id = ValueOf(Await<QString>([](auto answer) { Store().Add("taps", {}, answer); }));
    clock.Advance(60);

    // The id is chosen on the device and stays the same for both tries. A new id for the second
    // would make a second document.
    EXPECT_THAT(Commits(), ElementsAre(id, id));
    EXPECT_EQ(server.Requests(":commit")[1].Json()["writes"][0]["currentDocument"]["exists"], false);
    SetOnline(false);
    // Read while offline, so the document must still be on the device and was not taken back after
    // the 409.
    EXPECT_TRUE(Exists("taps/" + id));
}

TEST_F(FirebaseConnection, AConnectionThatClosesBeforeAnyAnswerCostsAWriteOrASignUpNothing)
{
    // As one that the server closed while it was idle does, where the request then never reached it.
    server.On(":commit", {{ScriptedServer::dropsTheConnection}, committed});
    EXPECT_TRUE(Await([](auto answer) { Store().Set("a/1", {{"n", 1}}, answer); }).Ok());
    // The clock has not moved since the first try, so no timed retry can account for the second
    // request.
    EXPECT_EQ(server.Requests(":commit").size(), 2) << "At once, and not by a retry of the queue's.";
    EXPECT_TRUE(IsOnlineByLastProbe());

    // Where the first try had made the account, the second finds it, and the password logs in.
    const QByteArray account = R"({"localId": "ann", "idToken": "t", "refreshToken": "r", "expiresIn": "3600"})";
    server.On(":signUp", {{ScriptedServer::dropsTheConnection}, Refusal(400, "EMAIL_EXISTS")});
    server.On(":signInWithPassword", {{200, account}});
    EXPECT_EQ(SignUp("ann@example.com", "secret-word").uid, "ann");
    EXPECT_EQ(server.Requests(":signInWithPassword")[0].Json()["password"], "secret-word");

    // Twice running, the connection counts as lost, and an account that another made is no sign-up of ours.
    server.On(":commit", {{ScriptedServer::dropsTheConnection}, {ScriptedServer::dropsTheConnection}, committed});
    EXPECT_TRUE(Await([](auto answer) { Store().Set("a/2", {{"n", 2}}, answer); }).Ok()) << "Kept on the device.";
    EXPECT_FALSE(IsOnlineByLastProbe());
    // Undoes the loss of the connection, so that the sign-up below really reaches the server.
    SetOnline(true);
    server.On(":signUp", {Refusal(400, "EMAIL_EXISTS")});
    EXPECT_EQ(CodeOf(Await<AuthUser>(
                  [](auto answer) { Services::Current().auth->CreateUser("ann@example.com", "secret-word", answer); })),
              Code::AlreadyExists);
}

// Raising progress to 0.75 from the 0.25 that was read gains 0.5 for the total. By the time of the
// commit another write has made it 0.5, so the server refuses, and after a second read the gain is
// only 0.25. Sending the first gain again would count 0.25 twice.
TEST_F(FirebaseConnection, ATallyIsWorkedOutAgainWhenAnotherWriteCameBetween)
{
    const auto place = [](const QByteArray& progress, const QByteArray& time) -> Response {
        return {200, R"([{"found": {"name": ")" + root + R"(places/a", "fields": {"progress": {"doubleValue": )" +
                         progress + R"(}}, "updateTime": ")" + time + "\"}}]"};
    };
    server.On(":batchGet", {place("0.25", "2027-01-15T12:00:00Z"), place("0.5", "2027-01-15T12:00:01Z")});
    const Response changed{400, R"({"error": {"message": "Changed.", "status": "FAILED_PRECONDITION"}})"};
    server.On(":commit", {changed, committed});
    ValueOf(Await([](auto answer) {
        Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(0.75)}}, "tallies/sum",
                              {{"total", FieldValue::GainOf("progress")}}, answer);
    }));

    const QList<ScriptedServer::Request> commits = server.Requests(":commit");
    ASSERT_EQ(commits.size(), 2);
    for (const auto& [commit, since, gain] :
         {std::tuple{commits[0], "2027-01-15T12:00:00Z", 0.5}, std::tuple{commits[1], "2027-01-15T12:00:01Z", 0.25}}) {
        const QJsonValue writes = commit.Json()["writes"];
        // The commit holds only if the place has not changed since it was read, which is how a
        // write in between is noticed.
        EXPECT_EQ(writes[0]["currentDocument"]["updateTime"], since);
        EXPECT_EQ(writes[0]["updateTransforms"][0]["maximum"]["doubleValue"], 0.75);
        // The tally travels in the same commit as the place, so that either both change or neither
        // does.
        EXPECT_EQ(writes[1]["update"]["name"].toString(), root + "tallies/sum");
        EXPECT_EQ(writes[1]["updateTransforms"][0]["increment"]["doubleValue"], gain);
    }
}

TEST_F(FirebaseConnection, ReachabilityFollowsTheRequests)
{
    server.On("/documents", {{ScriptedServer::dropsTheConnection}});
    Get("a/1");
    clock.Advance(10);
    // Ten seconds are not enough to take the device back online.
    EXPECT_FALSE(IsOnlineByLastProbe());

    // Any answer proves that the network works, even a 404. The test makes no further request, so
    // the device has to find this out by itself as the clock moves on.
    server.On("/documents", {{404}});
    clock.Advance(30);
    EXPECT_TRUE(IsOnlineByLastProbe());
}

TEST_F(FirebaseConnection, AReadersPressTriesTheNetworkWhateverTheLastProbeSaid)
{
    const auto loseTheConnection = [this] {
        server.On("/documents", {{ScriptedServer::dropsTheConnection}});
        Get("a/1");
        ASSERT_FALSE(IsOnlineByLastProbe());
        // From here a probe would succeed, but the clock stands still, so only the press itself
        // can bring the device back online.
        server.On("/documents", {{404}});
    };
    loseTheConnection();
    server.On(":signInWithPassword",
              {{200, R"({"localId": "ann", "idToken": "t", "refreshToken": "r", "expiresIn": "3600"})"}});
    const auto logIn = [] {
        return Await<AuthUser>([](auto answer) { Services::Current().auth->SignIn("a@b.c", "secret", answer); });
    };
    EXPECT_EQ(ValueOf(logIn()).uid, "ann");
    EXPECT_TRUE(IsOnlineByLastProbe()) << "As the answer shows.";

    // As a cover page asks before it says that there is no connection.
    loseTheConnection();
    bool asked = false;
    ThisDevice().Recheck([&] { asked = true; });
    Settle();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(IsOnlineByLastProbe());

    Restart({"--offline"}); // Which no answer overrules.
    EXPECT_EQ(CodeOf(logIn()), Code::Unavailable);
    asked = false;
    ThisDevice().Recheck([&] { asked = true; });
    // There is no Settle before this check, so when the device is set offline the answer must come
    // before Recheck returns.
    EXPECT_TRUE(asked);
    EXPECT_FALSE(IsOnlineByLastProbe());
}

class FirebaseBadAnswer : public FirebaseConnection, public testing::WithParamInterface<Response> {
protected:
    /// From now on the server answers so, and the device tries although the last request failed.
    void Spoil(const QString& call)
    {
        server.On(call, {GetParam()});
        SetOnline(true);
    }

    void SetUp() override
    {
        // A silent server is given up only at the timeout, and each call would otherwise take the
        // full 30 seconds.
        if (GetParam().status == ScriptedServer::staysSilent)
            timeout = std::chrono::milliseconds(700);
        FirebaseConnection::SetUp();
    }
};

TEST_P(FirebaseBadAnswer, FailsARequestOrLeavesItToTheCache)
{
    server.On(":batchGet", {Found("a/known", 7)});
    // Puts the document into the cache while the server still answers properly.
    Get("a/known");

    Spoil(":batchGet");
    // With a cached copy a bad answer is hidden from the reader. The calls that follow have
    // nothing to fall back on and must fail, even when the bad answer came with status 200.
    EXPECT_EQ(Read("a/known")["count"], 7);
    Spoil(":batchGet");
    EXPECT_FALSE(Get("a/unknown").Ok());
    Spoil(":runQuery");
    EXPECT_FALSE(Await<QList<Document>>([](auto answer) { Store().Run({"b"}, Source::ServerOrCache, answer); }).Ok());
    Spoil("/o/");
    EXPECT_FALSE(Await<ObjectMetadata>([](auto answer) { Services::Current().bucket->GetMetadata("a", answer); }).Ok());
    Spoil("/echo");
    EXPECT_FALSE(Await<QVariant>([](auto answer) { Services::Current().functions->Call("echo", {}, answer); }).Ok());
    Spoil(":signInWithPassword");
    EXPECT_FALSE(Await<AuthUser>([](auto answer) { Services::Current().auth->SignIn("a@b.c", "d", answer); }).Ok());
}

TEST_P(FirebaseBadAnswer, LeavesAWriteInTheQueue)
{
    Spoil(":commit");
    // The caller is told of success because the write is safely queued, whatever the server said.
    ValueOf(Count("a/1"));
    ValueOf(Count("a/2"));
    // How often the writes were tried so far depends on the kind of bad answer, so those tries are
    // skipped in the comparison below.
    const qsizetype tries = Commits().size();

    server.On(":commit", {committed});
    clock.Advance(60);
    // Once the server recovers, each write goes out exactly once and in the order it was made.
    EXPECT_THAT(Commits().sliced(tries), ElementsAre("1", "2"));
}

// The last case is a 403 without Firebase's JSON error, as a proxy might send. It must leave the
// write in the queue, whereas Refusal(403) makes the client drop it.
INSTANTIATE_TEST_SUITE_P(Each, FirebaseBadAnswer,
                         testing::Values(Response{ScriptedServer::dropsTheConnection},
                                         Response{ScriptedServer::staysSilent}, Refusal(500), Refusal(401),
                                         Response{200, "<html>Welcome to the hotel</html>"}, Response{200, "{}"},
                                         Response{403, "<html>Blocked</html>"}));

} // namespace Zintu::Test
