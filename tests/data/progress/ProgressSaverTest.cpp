/*
 * Follows a reader's place in an episode from the saver to the backend, by way of the device when
 * it is kept there first. A place is an index and a progress; a further one raises the episode's
 * record and adds just the gain to the story's total. The first tests run on the fake backend with
 * failing, shuffled or offline requests, the last one on the Firebase servers with two devices.
 * Nearly all check the same two things: a stored place never goes back, and no gain is counted
 * twice.
 */
#include "data/progress/ProgressSaver.h"

#include "config/Config.h"
#include "data/progress/DevicePlace.h"
#include "platform/runtime/Preferences.h"
#include "support/DeviceTest.h"
#include "support/FirebaseServers.h"

namespace Zintu::Test {

namespace {

class ProgressSaverTest : public DeviceTest {
protected:
    void OnStart() override { Config::UserID = "me"; }

    // Reads the current user at each call, so the helpers follow a test that changes the user
    // halfway.
    static QString Story() { return "users/" + Config::UserID + "/stories/a"; }
    static QString Episode() { return Story() + "/seasons/s/episodes/e"; }
    // A progress of 0 stands for an episode opened without knowing what is stored, as by a link.
    static ProgressSaver Open(double progress = 0) { return {"a", "s", "e", progress}; }

    /// An episode of the catalogue, with its content in one scene.
    void AddBlocks(const QString& seasonID, int count)
    {
        // The number of blocks is the length against which a kept index is judged. Their indexes
        // run from 0 to count - 1.
        Put("stories/a");
        Put("stories/a/seasons/" + seasonID + "/episodes/e");
        const QString scene = "stories/a/seasons/" + seasonID + "/episodes/e/scenes/c";
        Put(scene, {{"index", 0}});
        for (int block = 0; block < count; ++block)
            Put(scene + "/blocks/b" + QString::number(block), {{"index", block}});
    }

    void Store(int index, double progress)
    {
        Put(Episode(), {{"index", index}, {"progress", progress}});
        // The story gets the same progress as its one episode, so ExpectStored can compare both
        // with a single number.
        Put(Story(), {{"progress", progress}});
    }

    void ExpectStored(int index, double progress)
    {
        EXPECT_EQ(Read(Episode()), (DocumentMap{{"index", index}, {"progress", progress}}));
        // The total is a sum of gains and may be off in its last digits, while the episode's own
        // progress has to match exactly.
        EXPECT_NEAR(Read(Story())["progress"].toDouble(), progress, 1e-9);
    }

    int saves = 0;
    const Notice countSave = [this] { ++saves; };
};

} // namespace

TEST_F(ProgressSaverTest, AnEpisodeOpenedByALinkIsNeitherLoweredNorCountedAgain)
{
    Store(11, 0.6);
    ProgressSaver saver = Open();
    // The saver was opened with 0 although 0.6 is stored. It writes nothing for the lower place,
    // but still calls back.
    saver.Save(3, 0.2, countSave);
    ExpectStored(11, 0.6);
    EXPECT_TRUE(faults.Requests(Op::Writes).isEmpty());

    // The story gains 0.2, from 0.6 to 0.8. Counted from the 0 at opening, it would end at 1.4.
    saver.Save(15, 0.8, countSave);
    ExpectStored(15, 0.8);
    EXPECT_EQ(Read(Story() + "/seasons/s")["time"], clock.Now());
    EXPECT_EQ(saves, 2);
}

TEST_F(ProgressSaverTest, OverlappingSavesAddEachGainOnceAndOutliveTheirSavers)
{
    for (quint32 seed = 0; seed < 10; ++seed) {
        // A new user for each seed, so each order of requests starts with nothing stored.
        Config::UserID = "user" + QString::number(seed);
        faults.Shuffle(seed);
        saves = 0;
        // Each saver is a temporary that is gone before its requests are answered. The places come
        // repeated and out of order; the furthest is block 6, so index 5 and 6 / 7, rounded to
        // 0.86.
        for (const int block : {1, 1, 2, 5, 3, 6, 6})
            Open().Save(block - 1, block / 7.0, countSave);
        clock.Advance(30);
        ExpectStored(5, 0.86);
        // Each save calls back once, even those that had nothing to add.
        EXPECT_EQ(saves, 7);
    }
}

TEST_F(ProgressSaverTest, AStepTooSmallToShowStillMovesTheIndexButNoStepWritesNothing)
{
    Open().Save(1, 0);
    EXPECT_FALSE(Exists(Episode()));

    Store(999, 0.5);
    // 0.5015 rounds to the stored 0.5, so only the index moves, from 999 to 1002.
    Open(0.5).Save(1002, 0.5015);
    ExpectStored(1002, 0.5);
}

TEST_F(ProgressSaverTest, WithoutTheStoredProgressItGoesByWhatItKnewAtOpening)
{
    Store(11, 0.6);
    {
        ProgressSaver byLink = Open();
        // Lets the saver learn of the stored 0.6 before reads begin to fail. It can then still
        // tell that 0.2 is a step back.
        Settle();
        faults.Fail(Op::Reads);
        byLink.Save(3, 0.2);
        ExpectStored(11, 0.6);
    }

    // Reads still fail here, so this saver has only the 0.6 it was given. It must also remember
    // its own first save: the total gains 0.2 once, not twice.
    ProgressSaver neverRead = Open(0.6);
    neverRead.Save(15, 0.8);
    neverRead.Save(15, 0.8);
    ExpectStored(15, 0.8);
}

TEST_F(ProgressSaverTest, TheNextSaveMakesUpForAFailedWrite)
{
    ProgressSaver saver = Open();
    faults.Fail(Op::Writes, Episode()).Times(1);
    saver.Save(9, 0.5, countSave);
    EXPECT_FALSE(Exists(Story())) << "The story gains nothing that the episode did not.";

    // The first of these writes what was lost, and the other two add nothing, so the story ends at
    // 0.5. The failed save called back as well, which makes four.
    for (int again = 0; again < 3; ++again)
        saver.Save(9, 0.5, countSave);
    ExpectStored(9, 0.5);
    EXPECT_EQ(saves, 4);
}

TEST_F(ProgressSaverTest, FollowsAGuestWhoSignsInWhileReading)
{
    Store(11, 0.6);
    ProgressSaver saver = Open(0.6);
    // The account has nothing stored, so it is owed the whole 0.7, not the 0.1 gained since the
    // guest's 0.6.
    Config::UserID = "account";
    saver.Save(13, 0.7);
    ExpectStored(13, 0.7);
}

TEST_F(ProgressSaverTest, TheDeviceKeepsTheFurthestPlaceUntilTheBackendHoldsAsMuch)
{
    struct Case {
        std::optional<std::pair<int, double>> stored;
        QList<std::pair<int, double>> kept;
        std::optional<std::pair<int, double>> raised; ///< What the next opening reads.
    };
    // The kept places come in either order, then meet a stored place that is behind, ahead or
    // equal. The last case keeps a place at the very start, which is as good as none.
    const Case cases[] = {
        {{}, {{3, 0.2}, {9, 0.5}}, {{9, 0.5}}}, {{}, {{9, 0.5}, {3, 0.2}}, {{9, 0.5}}},
        {{{4, 0.25}}, {{9, 0.5}}, {{9, 0.5}}},  {{{11, 0.6}}, {{9, 0.5}}, {{11, 0.6}}},
        {{{9, 0.5}}, {{9, 0.5}}, {{9, 0.5}}},   {{}, {{0, 0}}, {}},
    };
    for (const Case& test : cases) {
        Config::UserID = "user" + QString::number(&test - cases);
        if (test.stored)
            Store(test.stored->first, test.stored->second);
        ProgressSaver saver = Open();
        // Lets the requests of opening finish, so they do not blur the count of writes taken next.
        clock.Advance(1);
        const qsizetype writes = faults.Requests(Op::Writes).size();
        for (const auto& [index, progress] : test.kept)
            saver.Keep(index, progress);

        const auto read = [&](const QString& userID, const QString& episodeID) {
            const MaybeDocument stored = Find("users/" + userID + "/stories/a/seasons/s/episodes/" + episodeID);
            // Gives the further of the stored and the kept place, or nothing if there is neither.
            const MaybeDocument raised = DevicePlace::Raise(userID, "a", "s", episodeID, stored);
            return raised
                       ? std::optional(std::pair(raised->value("index").toInt(), raised->value("progress").toDouble()))
                       : std::nullopt;
        };
        EXPECT_EQ(read(Config::UserID, "e"), test.raised) << Config::UserID.toStdString();
        EXPECT_EQ(read("someone else", "e"), std::nullopt);
        EXPECT_EQ(read(Config::UserID, "e2"), std::nullopt);
        const auto kept = [] { return DevicePlace(Config::UserID, "a", "s", "e").Kept().has_value(); };
        // A place stays on the device only while it is ahead of the backend: 0.5 is kept over
        // 0.25, but not over 0.6 or an equal 0.5.
        EXPECT_EQ(kept(), test.raised && test.raised != test.stored);
        EXPECT_EQ(faults.Requests(Op::Writes).size(), writes) << "Keeping writes nothing to the backend.";

        // Once the backend holds as much, the device forgets.
        saver.SaveKept();
        clock.Advance(1);
        EXPECT_FALSE(kept());
        EXPECT_EQ(read(Config::UserID, "e"), test.raised);
    }
}

namespace {

/// Counts the warnings logged for as long as it lives.
class Warnings {
public:
    // Only one may live at a time. A second would take Count itself as the previous handler, and
    // Count would then call itself without end.
    Warnings() { previous = qInstallMessageHandler(Count); }
    ~Warnings() { qInstallMessageHandler(previous); }
    static inline int count = 0;

private:
    static void Count(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        count += type == QtWarningMsg;
        // Passes each message on, so that counting hides nothing from the log.
        previous(type, context, message);
    }
    static inline QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(ProgressSaverTest, ADamagedPlaceOnTheDeviceIsDroppedWithAWarningAndNeverSent)
{
    AddBlocks("s", 20);
    // The last two look sound until the blocks are counted: with 20 blocks the highest index is
    // 19, so 20 is already one too many.
    const struct {
        QString kept;
        bool isBelieved; ///< Until the episode's length is known.
    } cases[] = {
        {"99999 99999", false}, {"99999 5", false}, {"-5 3", false}, {"50 -1", false},   {"50", false},
        {"50 5 5", false},      {"fifty 5", false}, {"", false},     {"60 99999", true}, {"60 20", true},
    };
    for (const auto& [kept, isBelieved] : cases) {
        SCOPED_TRACE(kept.toStdString());
        Config::UserID = "user" + QString::number(&kept - &cases[0].kept);
        Store(4, 0.25);
        const QString key = "place:users/" + Config::UserID + "/stories/a/seasons/s/episodes/e";
        // Writes the text straight into the preferences, as Keep would only store a place it was
        // given as numbers.
        Preferences::Current().SetString(key, kept);
        const qsizetype writes = faults.Requests(Op::Writes).size();
        Warnings warnings;
        // The count is static and outlives the object, so it has to start over for each case.
        Warnings::count = 0;

        const MaybeDocument raised = DevicePlace::Raise(Config::UserID, "a", "s", "e", Find(Episode()));
        // The stored index is 4, so another index means that the damaged place was taken for real.
        EXPECT_EQ(raised->value("index") != 4, isBelieved);
        if (!isBelieved)
            Open(0.25).SaveKept();
        ProgressSaver::SaveAllKept(); // Which counts the blocks.
        Settle();

        // One warning, although the place is looked up more than once: whoever finds it damaged
        // drops it, and the later steps find nothing.
        EXPECT_EQ(Warnings::count, 1);
        EXPECT_FALSE(Preferences::Current().HasKey(key));
        EXPECT_EQ(faults.Requests(Op::Writes).size(), writes);
        ExpectStored(4, 0.25);
    }
}

TEST_F(ProgressSaverTest, APlaceKeptOnTheDeviceIsSentWhenTheConnectionReturns)
{
    AddBlocks("s", 20);
    AddBlocks("s2", 20);
    Store(4, 0.25);
    // Nothing is kept yet, but this call has to come first: no later one asks for the sending,
    // which then happens by itself when the connection returns.
    ProgressSaver::SaveAllKept(); // As the app starts, with nothing kept yet.
    Open(0.25).Keep(9, 0.5);
    // Kept without a saver, for an episode the backend has no record of, so all of its 0.75 is
    // gain.
    DevicePlace(Config::UserID, "a", "s2", "e").Keep(EpisodePlace::At(0.75, 14));
    Settle();
    EXPECT_TRUE(faults.Requests(Op::Writes).isEmpty());

    SetOnline(false);
    SetOnline(true);
    EXPECT_EQ(Read(Episode()), (DocumentMap{{"index", 9}, {"progress", 0.5}}));
    EXPECT_EQ(Read(Story() + "/seasons/s2/episodes/e"), (DocumentMap{{"index", 14}, {"progress", 0.75}}));
    // The stored 0.25 gains 0.25 from the first episode and 0.75 from the second.
    EXPECT_NEAR(Read(Story())["progress"].toDouble(), 1.25, 1e-9);
    EXPECT_TRUE(DevicePlace::KeptFor(Config::UserID).isEmpty());
}

} // namespace Zintu::Test

namespace Zintu::Test {

/// Two devices of one reader on the Firebase servers, where a write may reach the server long after it was made.
class ProgressOnTwoDevices : public DeviceTest {
protected:
    // Leaves the fake backend for the servers, as only they can show how writes of two devices are
    // joined.
    void Configure(Options& options) override { UseFirebaseProject(options); }

    FirebaseServers servers;
};

TEST_F(ProgressOnTwoDevices, TheServerKeepsTheFurtherPlaceAndCountsEachGainOnceInAnyOrder)
{
    // The late device's write arrives last because it was queued offline, or is made last without
    // seeing the further place, or simply comes first.
    enum class Order { LateOneOfflineUntilAfter, LateOneAfterWithoutKnowing, LateOneFirst };
    for (const Order order :
         {Order::LateOneOfflineUntilAfter, Order::LateOneAfterWithoutKnowing, Order::LateOneFirst}) {
        const QString me = "reader" + QString::number(int(order));
        SCOPED_TRACE(me.toStdString());
        const QString story = "users/" + me + "/stories/a";
        const QString episode = story + "/seasons/s/episodes/e";
        RestartAs("observer");
        Put(episode, {{"progress", 0.25}, {"index", 4}});
        Put(story, {{"progress", 2.25}}); // 2 from the story's other episodes.

        // Both opened the episode where the server had it, and read on: one to line 13, the other to line 18.
        const auto readOn = [&](const QString& device, const QStringList& arguments, int index, double progress) {
            RestartAs(device, arguments);
            Config::UserID = me;
            if (order == Order::LateOneAfterWithoutKnowing && device == "late")
                faults.Fail(Op::Reads);
            ProgressSaver(QStringLiteral("a"), QStringLiteral("s"), QStringLiteral("e"), 0.25).Save(index, progress);
            Settle();
            // Ends the failing reads here, so they do not reach the next device.
            faults.Clear();
        };
        const auto late = [&](const QStringList& arguments = {}) { readOn("late", arguments, 12, 0.65); };
        const auto further = [&] { readOn("further", {}, 17, 0.9); };
        if (order == Order::LateOneOfflineUntilAfter) {
            late({"--offline"});
            further();
            RestartAs("late"); // Its queue goes out as it starts.
            Settle();
        } else if (order == Order::LateOneAfterWithoutKnowing) {
            further();
            late();
        } else {
            late();
            further();
        }

        // Looks from a device that made neither of the two saves.
        RestartAs("observer");
        EXPECT_EQ(Read(episode), (DocumentMap{{"progress", 0.9}, {"index", 17}}));
        // The other episodes' 2 plus 0.9. Adding both gains as each device saw them, 0.4 and 0.65,
        // would give 3.3.
        EXPECT_EQ(Read(story)["progress"], 2.9);
    }
}

} // namespace Zintu::Test
