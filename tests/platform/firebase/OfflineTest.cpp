/*
 * Checks what the device can answer without a server: documents and lists that it has read, with
 * its own unsent writes laid over them. The tests restart as "first" or "second" to play two
 * devices with copies of their own, go offline by a switch or a restart, and then compare what is
 * read. A list that may be incomplete has to fail rather than be answered in part. The last test
 * uses the same fixture for a callable function.
 */
#include "platform/services/Functions.h"
#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"

namespace Zintu::Test {

using Code = Error::Code;

class FirebaseOffline : public DeviceTest {
protected:
    void Configure(Options& options) override { UseFirebaseProject(options); }

    static DocumentStore& Store() { return *Services::Current().documents; }
    static Result<MaybeDocument> Get(const QString& path, Source source = Source::ServerOrCache)
    {
        return Await<MaybeDocument>([&](auto answer) { Store().Get(path, source, answer); });
    }
    // Gives the ids in the order of the result. A failed query gives "unknown", while a list known
    // to be empty gives "", and the tests rely on telling the two apart.
    static QString Ids(const Query& query)
    {
        const auto found =
            Await<QList<Document>>([&](auto answer) { Store().Run(query, Source::ServerOrCache, answer); });
        if (!found.Ok())
            return "unknown";
        QStringList ids;
        for (const Document& document : found.Value())
            ids.append(document.id);
        return ids.join(' ');
    }
    // Returns without waiting for the callback, so that writes can pile up while offline.
    static void Merge(const QString& path, const DocumentMap& fields)
    {
        Store().Merge(path, fields, [](const Result<>& written) { ValueOf(written); });
    }

    FirebaseServers servers;
};

TEST_F(FirebaseOffline, AnswersWhatWasReadWithThePendingWritesAndNothingElse)
{
    const Query rows{"rows", "index"};
    Put("rows/a", {{"index", 1}});
    Put("rows/b", {{"index", 2}});
    Put("rows/gone", {{"index", 3}});
    Put("others/unread", {});
    RestartAs("second");
    Ids(rows);
    Ids({"empty"});
    Get("others/missing");
    RestartAs("first");
    // The second device has already read this row. Its next run of the query has to drop the row,
    // or it would turn up offline.
    Remove("rows/gone");
    RestartAs("second");
    Ids(rows);

    Restart({"--offline"});
    Merge("rows/a", {{"index", FieldValue::Increment(5)}});
    Merge("rows/c", {{"index", 0}});
    Merge("others/unread", {{"seen", true}});

    // Ordered by index with the pending writes applied: c is 0, b is 2, and a has gone from 1 to
    // 6, which moves it to the end.
    EXPECT_EQ(Ids(rows), "c b a");
    EXPECT_EQ(Read("rows/a")["index"], 6);
    EXPECT_EQ(Ids({"empty"}), "");
    // No document of this collection was ever read by itself. That it is missing follows from the
    // empty list.
    EXPECT_FALSE(Exists("empty/a"));
    EXPECT_FALSE(Exists("others/missing"));
    // The pending write names one field, but the document was never read, so the rest of it is
    // unknown.
    EXPECT_EQ(CodeOf(Get("others/unread")), Code::Unavailable);
    EXPECT_EQ(Ids({"others"}), "unknown");
    // The same collection without the order is another query, which was not run while online.
    EXPECT_EQ(Ids({"rows"}), "unknown");

    Restart();
    // 1 and 5 make 6. An increment sent twice would give 11.
    EXPECT_EQ(ValueOf(Get("rows/a", Source::ServerOnly))->value("index"), 6);
    RestartAs("first");
    EXPECT_EQ(Ids(rows), "c b a");
}

TEST_F(FirebaseOffline, AListThatMayLackADocumentIsNotAnsweredOffline)
{
    const Query byIndex{"rows", "index"};
    const Query flagged{.collection = "rows", .whereField = "flag", .equals = true};
    Put("rows/a", {{"index", 1}, {"flag", true}});
    Put("rows/b", {{"index", 2}, {"flag", true}});
    RestartAs("second");
    Ids(byIndex);
    Ids(flagged);
    Ids({"others", "index"});
    Merge("others/written", {{"index", 1}}); // Exists now, but nothing says what else it holds.
    RestartAs("first");
    // The change takes b out of the flagged list, so the second device learns that b no longer
    // matches but not what b now holds. The list by index needs b and can no longer be answered,
    // though it was read before.
    Put("rows/b", {{"index", 2}, {"flag", false}});
    RestartAs("second");
    EXPECT_EQ(Ids(flagged), "a");

    Restart({"--offline"});
    EXPECT_EQ(Ids(flagged), "a");
    EXPECT_EQ(Ids(byIndex), "unknown");
    EXPECT_EQ(Ids({"others", "index"}), "unknown");
}

TEST_F(FirebaseOffline, AReadBesideIncrementsCountsEachOnce)
{
    Put("things/a", {{"count", 0}});
    for (int count = 1; count <= 20; ++count) {
        Merge("things/a", {{"count", FieldValue::Increment(1)}});
        // Lets network events run between the turns, so that reads meet increments that are
        // waiting, under way or confirmed.
        QCoreApplication::processEvents();
        Store().Get("things/a", Source::ServerOrCache, [count](const Result<MaybeDocument>& read) {
            // At turn 7, seven increments have been made, so the read must show at least 7. It may
            // show later ones too, but never more than 20, which would mean that one was counted
            // twice.
            EXPECT_THAT(ValueOf(read)->value("count").toInt(), testing::AllOf(testing::Ge(count), testing::Le(20)));
        });
    }
    Settle();
    SetOnline(false);
    EXPECT_EQ(Read("things/a")["count"], 20);
}

TEST_F(FirebaseOffline, APendingTallyShowsWhatItWillAddAndAddsItOnce)
{
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    // Reads the whole list while online, without which it could not be answered offline below.
    Ids({"tallies"});
    SetOnline(false);
    const auto raise = [](double progress) {
        Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(progress)}}, "tallies/sum",
                              {{"total", FieldValue::GainOf("progress")}},
                              [](const Result<>& written) { ValueOf(written); });
    };
    // From 0.25 the gains are 0.25, then none as 0.4 is below 0.5, then 0.25, so the total goes
    // from 2.25 to 2.75.
    raise(0.5);
    raise(0.4);
    raise(0.75);
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
    EXPECT_EQ(Read("places/a")["progress"], 0.75);

    SetOnline(true);
    Settle();
    SetOnline(false);
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75) << "As confirmed, and still readable offline.";
    EXPECT_EQ(Ids({"tallies"}), "sum");
    RestartAs("second");
    EXPECT_EQ(Read("tallies/sum")["total"], 2.75);
}

TEST_F(FirebaseOffline, AConfirmedTallyIsWhatTheServerMadeOfIt)
{
    const auto raise = [](double progress) {
        Store().MergeAndTally("places/a", {{"progress", FieldValue::Maximum(progress)}}, "tallies/sum",
                              {{"total", FieldValue::GainOf("progress")}},
                              [](const Result<>& written) { ValueOf(written); });
        // Waits for each raise to be confirmed, unlike the test above, where they pile up.
        Settle();
    };
    Put("places/a", {{"progress", 0.25}});
    Put("tallies/sum", {{"total", 2.25}});
    RestartAs("second");
    Get("places/a");
    Get("tallies/sum");
    RestartAs("first");
    raise(0.9);

    // Its copy of the place is older than the server's, which gains nothing from this.
    RestartAs("second");
    // By its own copy this device would expect a gain of 0.55 and a total of 2.8. The server
    // already has 0.9, so nothing is gained, and the copy must take over 0.9 and 2.9.
    raise(0.8);
    SetOnline(false);
    EXPECT_EQ(Read("places/a")["progress"], 0.9);
    EXPECT_EQ(Read("tallies/sum")["total"], 2.9);
}

using FirebaseCallable = FirebaseOffline;

// The call is refused until someone signs up. It is then made after a restart, so the sign-in has
// to outlast the run, and the text beyond ASCII has to come back unchanged.
TEST_F(FirebaseCallable, RunsAsTheUserWhoIsSignedIn)
{
    const QVariantMap data{{"tokens", QVariantList{"a", "b"}}, {"title", "Żółw"}};
    const auto call = [&](auto answer) { Services::Current().functions->Call("echo", data, answer); };
    EXPECT_EQ(CodeOf(Await<QVariant>(call)), Code::Denied);

    const AuthUser user = SignUp();
    Restart();
    EXPECT_EQ(ValueOf(Await<QVariant>(call)), QVariant(QVariantMap{{"uid", user.uid}, {"data", data}}));
}

} // namespace Zintu::Test
