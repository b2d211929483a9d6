/*
 * Sends tally writes and reads through proxies that lose, stall or hold the servers' answers, and
 * checks that a gain still counts once and that readers are not kept waiting. Each fixture builds
 * on the one before: the first gives requests a short time-out, the second a long one, and the
 * third puts Storage behind a proxy as well. A test seeds documents, tells the proxy what to do
 * with answers, acts, and then judges by the requests that the proxy saw. Totals are mostly read
 * after a restart as another device, so that they come from the server and not from the writer's
 * own copy.
 */
#include "platform/services/Bucket.h"
#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"
#include "support/LosingProxy.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QSignalSpy>

namespace Zintu::Test {

namespace {

quint16 PortOf(const char* host)
{
    return quint16(QString(qgetenv(host)).section(':', -1).toUInt());
}

quint16 FirestorePort()
{
    return PortOf("FIRESTORE_EMULATOR_HOST");
}

} // namespace

/// The Firebase servers, with Firestore behind a proxy that can let a commit through and lose its answer.
class FirebaseLostAnswer : public DeviceTest {
protected:
    // The members are built before this body runs, so the proxy has already read the server's own
    // port when its own takes that place in the environment.
    FirebaseLostAnswer() { qputenv("FIRESTORE_EMULATOR_HOST", "127.0.0.1:" + QByteArray::number(proxy.Port())); }

    void Configure(Options& options) override
    {
        UseFirebaseProject(options);
        options.requestTimeout = std::chrono::milliseconds(500);
    }

    static DocumentStore& Store() { return *Services::Current().documents; }
    // Does not wait for the write. The gain is how far the maximum lifts the stored progress: from
    // 0.25, a raise to 0.75 adds 0.5 to the total.
    static void Raise(double progress)
    {
        Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(progress)}}, "tallies/sum",
                              {{"total", FieldValue::GainOf("progress")}},
                              [](const Result<>& written) { ValueOf(written); });
    }
    // Counts from the proxy's start, so commits made by a test's Put calls are included.
    qsizetype Commits() const { return proxy.Targets().filter(":commit").size(); }

    // Members are built in this order, so the servers are there before the proxy asks for their
    // port, and they outlive it.
    FirebaseServers servers;
    LosingProxy proxy{FirestorePort()};
};

TEST_F(FirebaseLostAnswer, ATallyWhoseAnswerWasLostCountsOnceThoughItGoesAgain)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    // Taken after the two Puts, so that slicing from here leaves only the requests of the write
    // under test.
    const qsizetype before = proxy.Targets().size();
    proxy.LoseAnswers(":commit");
    Raise(0.75);
    clock.Advance(60);

    // Qt never sends it again by itself. It goes once more at once, which the server turns down, as the place has
    // changed since it was read, and then the place is read again. Probes come between.
    QStringList calls;
    for (const QString& target : proxy.Targets().sliced(before)) {
        // Probes have no colon in their target and are passed over. For the others, the part after
        // the last colon is the method's name.
        if (target.contains(':'))
            calls.append(target.section(':', -1));
    }
    EXPECT_THAT(calls, testing::ElementsAre("batchGet", "commit", "commit", "batchGet", "commit"));
    EXPECT_EQ(proxy.MostAtOnce(":commit"), 1);
    RestartAs("second");
    EXPECT_EQ(Read("places/a")["progress"], 0.75);
    // 2.25 and a gain of 0.5. Had the commit with the lost answer been counted again, this would
    // be 3.25.
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

TEST_F(FirebaseLostAnswer, AWriteIsNeverAtTheServerTwiceThoughItTimesOutAndTheConnectionReturns)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    proxy.StallAnswers(":commit");
    Raise(0.75);
    // The two Puts made the first two commits, so the third is the one from Raise, now at the
    // server without an answer.
    clock.RunUntil([&] { return Commits() > 2; });
    SetOnline(false);
    SetOnline(true); // While the commit is out.
    clock.Advance(60);

    // Two from the Puts, one from Raise and one repeat. Coming back online must not add a fifth.
    EXPECT_EQ(Commits(), 4) << "Once, and once more after the time-out.";
    EXPECT_EQ(proxy.MostAtOnce(":commit"), 1);
    RestartAs("second");
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

TEST_F(FirebaseLostAnswer, ATallyIsWorkedOutAgainWhenAnotherWriteCameBetweenItsReadAndItsCommit)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    const qsizetype before = proxy.Targets().size();
    // Another device takes the place to a half and adds its gain, while this one's commit is on its way.
    proxy.BeforePassing(":commit", [this] {
        // Builds one write in the form of Firestore's REST interface, where a number is wrapped by
        // its type. With no precondition, it applies whatever the document holds.
        const auto update = [](const QString& path, const QString& field, double value) {
            const QJsonObject fields{{field, QJsonObject{{"doubleValue", value}}}};
            return QJsonObject{{"update", QJsonObject{{"name", FirebaseServers::NameOf(path)}, {"fields", fields}}}};
        };
        const QJsonArray writes{update("places/a", "progress", 0.5), update("tallies/sum", "total", 2.5)};
        // This commit does not pass through the proxy, so it is not among the calls counted below.
        EXPECT_EQ(servers.Call(":commit", {{"writes", writes}}).first, 200);
    });
    Raise(0.75);
    Settle();

    QStringList calls;
    for (const QString& target : proxy.Targets().sliced(before))
        calls.append(target.section(':', -1));
    // The first commit is refused because the place changed after it was read, so both steps are
    // done again.
    EXPECT_THAT(calls, testing::ElementsAre("batchGet", "commit", "batchGet", "commit"));
    RestartAs("second");
    EXPECT_EQ(Read("places/a")["progress"], 0.75);
    // The other device took the total from 2.25 to 2.5. Against the new progress of 0.5, this
    // raise gains only 0.25, which makes 2.75. The gain of 0.5 from the first read would have made
    // it 3.
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75) << "Each gain once.";
}

/// The same, with a time-out of many patiences, as on a phone.
class FirebaseSilentConnection : public FirebaseLostAnswer {
protected:
    void Configure(Options& options) override
    {
        // The base sets a time-out too, so it has to go first or it would undo the longer one.
        FirebaseLostAnswer::Configure(options);
        options.requestTimeout = std::chrono::seconds(4);
    }

    /// The seconds, really passed, until `isDone`.
    double SecondsUntil(const std::function<bool()>& isDone)
    {
        // Measures real time, not the test clock, which tests can advance by themselves.
        QElapsedTimer timer;
        timer.start();
        clock.RunUntil(isDone);
        return double(timer.elapsed()) / 1000;
    }
};

TEST_F(FirebaseSilentConnection, HoldsNoReaderForWhatTheDeviceHasAndSendsTheWriteOnceWhenItAnswers)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    EXPECT_EQ(Read("places/a")["progress"], 0.25);
    const qsizetype before = Commits();
    proxy.StallAnswers("/documents", 1000); // Probes too.

    // Stays empty until the callback runs, which tells "no answer yet" from an answer that is an
    // error.
    std::optional<Result<MaybeDocument>> read;
    Store().Get("places/a", Source::ServerOrCache, [&](const Result<MaybeDocument>& answer) { read = answer; });
    // The limit lies well below the time-out of 4 s, so a read that merely waited for the time-out
    // would fail here.
    EXPECT_LT(SecondsUntil([&] { return read.has_value(); }), 2);
    EXPECT_EQ(ValueOf(*read).value_or(DocumentMap())["progress"], 0.25);
    EXPECT_LT(SecondsUntil([] { return !IsOnlineByLastProbe(); }), 1)
        << "A connection that says nothing counts as none.";

    std::optional<Result<>> written;
    Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(0.75)}}, "tallies/sum",
                          {{"total", FieldValue::GainOf("progress")}},
                          [&](const Result<>& answer) { written = answer; });
    // The server is still silent, so this answer can only mean that the write was stored on the
    // device.
    EXPECT_LT(SecondsUntil([&] { return written.has_value(); }), 0.5);
    EXPECT_TRUE(written->Ok()) << "It is on the device's disk.";

    proxy.LoseAnswers("/documents", 0);
    clock.RunUntil([&] { return Commits() > before; });
    clock.Advance(60);
    // The write was queued during the silence. It must go out once the server answers, and the
    // further minute must not send it again.
    EXPECT_EQ(Commits(), before + 1);
    RestartAs("second");
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

TEST_F(FirebaseSilentConnection, TellsWhenTheServerAnswersLateWhatDiffersFromTheCopyThatAnsweredInItsPlace)
{
    Put("stories/changed", {{"name", "Before"}});
    Put("stories/same", {{"name", "Unchanged"}});
    // Leaves a copy of both documents on the first device. The second then changes one of them, so
    // the first holds one stale copy and one that is still right.
    for (const QString path : {"stories/changed", "stories/same"})
        ValueOf(Await<MaybeDocument>([&](auto answer) { Store().Get(path, Source::ServerOrCache, answer); }));
    RestartAs("second");
    Put("stories/changed", {{"name", "After"}});
    RestartAs("first");

    QSignalSpy late(&Store(), &DocumentStore::answeredLate);
    proxy.HoldAnswers();
    std::map<QString, QVariant> names;
    for (const QString path : {"stories/changed", "stories/same"}) {
        // The path is captured by value because the callback runs after the loop's variable is
        // gone, while the map outlives the wait below.
        Store().Get(path, Source::ServerOrCache, [&names, path](const Result<MaybeDocument>& answer) {
            names[path] = ValueOf(answer).value_or(DocumentMap())["name"];
        });
    }
    EXPECT_LT(SecondsUntil([&] { return names.size() == 2; }), 2);
    EXPECT_EQ(names["stories/changed"], "Before") << "The device's copy answers for the silent server.";
    EXPECT_EQ(late.count(), 0);

    proxy.ReleaseAnswers();
    clock.RunUntil([&] { return late.count() > 0; });
    // The wait above ends at the first signal. Half a second more of real time gives a wrong
    // second one the chance to show.
    QElapsedTimer afterwards;
    afterwards.start();
    clock.RunUntil([&] { return afterwards.elapsed() > 500; }); // For the unchanged one's answer.
    EXPECT_EQ(late.count(), 1) << "Only the changed document is told, and once.";
    ValueOf(Await<MaybeDocument>([&](auto answer) { Store().Get("stories/changed", Source::ServerOrCache, answer); }));
    EXPECT_EQ(late.count(), 1) << "A read that the server answered in time is not late.";
}

TEST_F(FirebaseSilentConnection, AReadThatOnlyTheServerMayAnswerFailsOnceTheSilenceIsKnownNotAtItsTimeOut)
{
    Put("places/a", {{"progress", 0.25}});
    proxy.HoldAnswers();
    // The first finds the silence, and the second goes by it.
    for (const char* when : {"before the silence is known", "after"}) {
        SCOPED_TRACE(when);
        std::optional<Result<MaybeDocument>> read;
        Store().Get("places/a", Source::ServerOnly, [&](const Result<MaybeDocument>& answer) { read = answer; });
        EXPECT_LT(SecondsUntil([&] { return read.has_value(); }), 3) << "Its time-out is 4 s.";
        EXPECT_EQ(CodeOf(*read), Error::Code::Unavailable);
    }
    proxy.ReleaseAnswers();
}

/// The same, with Storage behind a proxy too.
class FirebaseSilentBucket : public FirebaseSilentConnection {
protected:
    // Runs after the storage proxy is built, which has by then read the real port from the
    // variable replaced here.
    FirebaseSilentBucket()
    {
        qputenv("FIREBASE_STORAGE_EMULATOR_HOST", "127.0.0.1:" + QByteArray::number(storage.Port()));
    }

    LosingProxy storage{PortOf("FIREBASE_STORAGE_EMULATOR_HOST")};
};

TEST_F(FirebaseSilentBucket, AFilesDetailsGiveWayToTheCopyOnTheDeviceAndAreAnsweredOnce)
{
    SignUp(); // Only an account may store a file.
    Bucket& bucket = *Services::Current().bucket;
    const QString cover = TempFile("cover.png", "a picture");
    ValueOf(Await([&](auto answer) { bucket.Upload(cover, "stories/a/cover.png", answer); }));
    const auto details = Await<ObjectMetadata>([&](auto answer) { bucket.GetMetadata("stories/a/cover.png", answer); });
    // The nine bytes of "a picture".
    EXPECT_EQ(ValueOf(details).size, 9);

    storage.HoldAnswers();
    // Counted apart from the result, since a second answer would only overwrite the first in it
    // and go unseen.
    int answers = 0;
    std::optional<Result<ObjectMetadata>> held;
    bucket.GetMetadata("stories/a/cover.png", [&](const Result<ObjectMetadata>& answer) {
        ++answers;
        held = answer;
    });
    EXPECT_LT(SecondsUntil([&] { return held.has_value(); }), 2) << "Whoever asks has a copy, or goes on to fetch one.";
    // The details have no copy to fall back on here, so the early answer is a failure. The real
    // one, released next, must not reach the callback as well.
    EXPECT_FALSE(held->Ok());
    storage.ReleaseAnswers();
    QElapsedTimer afterwards;
    afterwards.start();
    clock.RunUntil([&] { return afterwards.elapsed() > 500; });
    EXPECT_EQ(answers, 1);
}

} // namespace Zintu::Test
