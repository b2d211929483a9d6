/*
 * Checks which reading progress is written and when: on leaving, on closing or hiding the window,
 * and before the next episode opens by itself. Each test has an episode of twenty blocks, steps
 * through it and compares the user's own documents for episode and story. The saved index is that
 * of the newest revealed block, and the progress is the revealed blocks divided by twenty.
 */
#include "config/AppState.h"
#include "platform/runtime/Preferences.h"
#include "support/ChatTest.h"

namespace Zintu::Test {

using namespace testing;

class ChatSaving : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        AddLines(20);
    }

    void ExpectSaved(int index, double progress)
    {
        EXPECT_EQ(Read(Mine(episode))["index"], index);
        EXPECT_DOUBLE_EQ(Read(Mine(episode))["progress"].toDouble(), progress);
        EXPECT_NEAR(Read(Mine(story))["progress"].toDouble(), progress, 1e-9);
    }
};

TEST_F(ChatSaving, LeavingAtBlockNineSavesItAndReopeningResumesThere)
{
    Open();
    Next(9);
    Leave();
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    ExpectSaved(9, 0.5);

    // Every block that was passed has one record, and the one that was left has none.
    for (int block = 0; block < 10; ++block)
        EXPECT_THAT(List(episode + QString("/scenes/c0/blocks/b%1/taps").arg(block)), SizeIs(block < 9 ? 1 : 0));
    const DocumentMap record = List(episode + "/scenes/c0/blocks/b3/taps").first().fields;
    EXPECT_THAT(record.keys(), ElementsAre("end_timestamp", "start_timestamp"));
    // A record spans the time from one step to the next, which is a quarter of a second here.
    EXPECT_EQ(record["start_timestamp"].toDateTime().msecsTo(record["end_timestamp"].toDateTime()), 250);

    Open(9, 0.5);
    // Opening at 9 reveals nine blocks, up to index 8, so the saved block appears with the first
    // step.
    EXPECT_FALSE(phone->Shows("Line 9."));
    Next();
    EXPECT_TRUE(phone->Shows("Line 9."));
}

TEST_F(ChatSaving, LeavingWithoutAStepWritesNothingAndReportsOnce)
{
    Open(9);
    const qsizetype eventsBefore = Recorded("analytics", "s_tale").size();
    Leave();
    EXPECT_FALSE(Exists(Mine(episode)));
    EXPECT_THAT(Recorded("analytics", "s_tale"), SizeIs(eventsBefore + 2));
}

TEST_F(ChatSaving, OpeningByALinkNeverLowersOrRecountsProgress)
{
    Open(8);
    Next(2);
    Leave();

    // Starts at the first block and gets only to index 2, so the saved 9 has to stay.
    Open();
    Next(2);
    Leave();
    ExpectSaved(9, 0.5);

    Open(10);
    Next(2);
    // Saves once by hand and again on leaving; the second save must not count the same blocks
    // twice. Twelve of twenty give 0.6.
    Reader().SaveProgress();
    Leave();
    ExpectSaved(11, 0.6);
}

TEST_F(ChatSaving, ClosingTheWindowSaves)
{
    Open();
    Next(4);
    // Closes the window while the reader is still open, without leaving it first.
    Restart();
    ExpectSaved(4, 0.25);
}

TEST_F(ChatSaving, HidingTheWindowSavesWithoutReporting)
{
    Open();
    Next(4);
    const qsizetype events = Recorded("analytics").size();
    Stage::Current().window()->hide();
    // Index 4 is the fifth block, and 5 / 20 = 0.25.
    ExpectSaved(4, 0.25);
    EXPECT_THAT(Recorded("analytics"), SizeIs(events));
    Stage::Current().window()->show();
}

TEST_F(ChatSaving, LeavingWaitsForTheSaveOnlyWhileOnline)
{
    for (const bool isOnline : {true, false}) {
        Open();
        // The offline round goes one block further than the online one, so it too has new progress
        // to save.
        Next(isOnline ? 1 : 2);
        faults.Hold(Op::Documents, "users/*");
        SetOnline(isOnline);
        Leave();
        // Online, the reader stays until the held documents are released; offline, it leaves at
        // once.
        EXPECT_EQ(phone->SceneName(), isOnline ? "ReadingScene" : "MenuScene");
        faults.Release();
        phone->Wait(0.25);
        EXPECT_EQ(phone->SceneName(), "MenuScene");
    }
}

TEST_F(ChatSaving, AutoPlaySavesTheFinishedEpisodeBeforeTheNextOpens)
{
    AppState::SetAutoPlayNextEpisode(true);
    Put(story + "/seasons/s/episodes/f", {{"name", "The Second"}, {"index", 2}});
    Open(18);

    faults.Hold(Op::Writes, Mine(episode));
    // From 18 revealed blocks, two steps reach the last one and the third goes past the end, which
    // finishes the episode.
    Next(3);
    // While the save is held, the finished episode has to remain the current one.
    EXPECT_EQ(AppState::currentEpisodeID, "e");
    EXPECT_FALSE(phone->Shows("Episode complete"));
    faults.Release();
    EXPECT_EQ(AppState::currentEpisodeID, "f");
    ExpectSaved(19, 1);
    // The last block was passed by finishing, so it has a record, unlike a block at which the
    // reader leaves.
    EXPECT_THAT(List(episode + "/scenes/c0/blocks/b19/taps"), SizeIs(1));
}

TEST_F(ChatSaving, APlaceKeptBeyondTheEpisodesEndOpensItAtTheStartAndIsForgotten)
{
    const QString kept = "place:" + Mine(episode);
    Preferences::Current().SetString(kept, "60 99999");
    Open(99999, 0.6); // As a card hands the place on.
    // 99999 lies far beyond the twenty blocks, so reading starts over, and the kept place is
    // deleted so that it cannot come back.
    EXPECT_EQ(Reader().c, 1);
    EXPECT_FALSE(Preferences::Current().HasKey(kept));

    Leave();
    // No step was taken, so leaving stores nothing in place of the forgotten entry.
    EXPECT_FALSE(Exists(Mine(episode)));
}

} // namespace Zintu::Test
