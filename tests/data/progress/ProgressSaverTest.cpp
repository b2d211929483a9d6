#include "data/progress/ProgressSaver.h"

#include "config/Config.h"
#include "support/DeviceTest.h"

namespace Zintu::Test {

namespace {

class ProgressSaverTest : public DeviceTest {
protected:
    void OnStart() override { Config::UserID = "me"; }

    static QString Story() { return "users/" + Config::UserID + "/stories/a"; }
    static QString Episode() { return Story() + "/seasons/s/episodes/e"; }
    static ProgressSaver Open(double progress = 0) { return {"a", "s", "e", progress}; }

    void Store(int index, double progress)
    {
        Put(Episode(), {{"index", index}, {"progress", progress}});
        Put(Story(), {{"progress", progress}});
    }

    void ExpectStored(int index, double progress)
    {
        EXPECT_EQ(Read(Episode()), (DocumentMap{{"index", index}, {"progress", progress}}));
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
    saver.Save(3, 0.2, countSave);
    ExpectStored(11, 0.6);
    EXPECT_TRUE(faults.Requests(Op::Writes).isEmpty());

    saver.Save(15, 0.8, countSave);
    ExpectStored(15, 0.8);
    EXPECT_EQ(Read(Story() + "/seasons/s")["time"], clock.Now());
    EXPECT_EQ(saves, 2);
}

TEST_F(ProgressSaverTest, OverlappingSavesAddEachGainOnceAndOutliveTheirSavers)
{
    for (quint32 seed = 0; seed < 10; ++seed) {
        Config::UserID = "user" + QString::number(seed);
        faults.Shuffle(seed);
        saves = 0;
        for (const int block : {1, 1, 2, 5, 3, 6, 6})
            Open().Save(block - 1, block / 7.0, countSave);
        clock.Advance(30);
        ExpectStored(5, 0.86);
        EXPECT_EQ(saves, 7);
    }
}

TEST_F(ProgressSaverTest, AStepTooSmallToShowStillMovesTheIndexButNoStepWritesNothing)
{
    Open().Save(1, 0);
    EXPECT_FALSE(Exists(Episode()));

    Store(999, 0.5);
    Open(0.5).Save(1002, 0.5015);
    ExpectStored(1002, 0.5);
}

TEST_F(ProgressSaverTest, WithoutTheStoredProgressItGoesByWhatItKnewAtOpening)
{
    Store(11, 0.6);
    {
        ProgressSaver byLink = Open();
        Settle();
        faults.Fail(Op::Reads);
        byLink.Save(3, 0.2);
        ExpectStored(11, 0.6);
    }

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

    faults.Fail(Op::Writes, Story()).Times(1);
    for (int again = 0; again < 3; ++again)
        saver.Save(9, 0.5, countSave);
    ExpectStored(9, 0.5);
    EXPECT_EQ(saves, 4);
}

TEST_F(ProgressSaverTest, FollowsAGuestWhoSignsInWhileReading)
{
    Store(11, 0.6);
    ProgressSaver saver = Open(0.6);
    Config::UserID = "account";
    saver.Save(13, 0.7);
    ExpectStored(13, 0.7);
}

} // namespace Zintu::Test
