#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"
#include "support/LosingProxy.h"

namespace Zintu::Test {

namespace {

quint16 FirestorePort()
{
    return quint16(QString(qgetenv("FIRESTORE_EMULATOR_HOST")).section(':', -1).toUInt());
}

} // namespace

/// The Firebase servers, with Firestore behind a proxy that can let a commit through and lose its answer.
class FirebaseLostAnswer : public DeviceTest {
protected:
    FirebaseLostAnswer() { qputenv("FIRESTORE_EMULATOR_HOST", "127.0.0.1:" + QByteArray::number(proxy.Port())); }

    void Configure(Options& options) override
    {
        UseFirebaseProject(options);
        options.requestTimeout = std::chrono::milliseconds(500);
    }

    static DocumentStore& Store() { return *Services::Current().documents; }
    static void Raise(double progress)
    {
        Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(progress)}}, "tallies/sum",
                              {{"total", FieldValue::GainOf("progress")}},
                              [](const Result<>& written) { ValueOf(written); });
    }
    qsizetype Commits() const { return proxy.Targets().filter(":commit").size(); }

    FirebaseServers servers;
    LosingProxy proxy{FirestorePort()};
};

TEST_F(FirebaseLostAnswer, ATallyWhoseAnswerWasLostCountsOnceAndGoesAgainOnlyFromTheQueue)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    const qsizetype before = proxy.Targets().size();
    proxy.LoseAnswers(":commit");
    Raise(0.75);
    clock.Advance(60);

    // Each try reads the place again, and nothing else sends the commit that went unanswered. Probes come between.
    QStringList calls;
    for (const QString& target : proxy.Targets().sliced(before)) {
        if (target.contains(':'))
            calls.append(target.section(':', -1));
    }
    EXPECT_THAT(calls, testing::ElementsAre("batchGet", "commit", "batchGet", "commit"));
    EXPECT_EQ(proxy.MostAtOnce(":commit"), 1);
    RestartAs("second");
    EXPECT_EQ(Read("places/a")["progress"], 0.75);
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

TEST_F(FirebaseLostAnswer, AWriteIsNeverAtTheServerTwiceThoughItTimesOutAndTheConnectionReturns)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    proxy.StallAnswers(":commit");
    Raise(0.75);
    clock.RunUntil([&] { return Commits() > 2; });
    SetOnline(false);
    SetOnline(true); // While the commit is out.
    clock.Advance(60);

    EXPECT_EQ(Commits(), 4) << "Once, and once more after the time-out.";
    EXPECT_EQ(proxy.MostAtOnce(":commit"), 1);
    RestartAs("second");
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

} // namespace Zintu::Test
