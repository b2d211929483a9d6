/*
 * Reads the sample story against Firebase servers that the constructor fills, and checks that
 * places and tap records survive a change of device and a time offline. BeginReading signs up and
 * ends in the reader, ReadOn takes steps, Leave returns to the menu and Continue reopens the story
 * from there. The tests wrap the helpers that assert in ASSERT_NO_FATAL_FAILURE, since a fatal
 * assertion ends only the function it stands in.
 */
#include "accounts/AccountsTest.h"
#include "journeys/Monkey.h"
#include "reader/chat/ReadingScreen.h"
#include "support/FirebaseServers.h"

namespace Zintu::Test {

/// The sample, on the Firebase servers.
class FirebaseJourney : public AccountsTest {
protected:
    // The leading slash lets these paths follow Me() directly. Paths from the root drop it with
    // mid(1).
    static inline const QString story = "/stories/lighthouse";
    static inline const QString episode = story + "/seasons/s1/episodes/e1";

    FirebaseJourney() { m_servers.Fill(SampleCatalogue()); }
    void Configure(Options& options) override { UseFirebaseProject(options); }

    /// Signs up, and picks the genre that opens the showcase.
    void BeginReading()
    {
        Launch();
        Register();
        Fill("Full name", {"Ada Byron"});
        phone->Tap("Mystery");
        phone->Wait(1);
        ASSERT_EQ(phone->SceneName(), "ReadingScene");
    }

    void ReadOn(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            phone->TapAt({10, Stage::Current().height() - 100});
            phone->Wait(0.25);
        }
    }

    void Leave()
    {
        // A tap at half height brings up the controls with "Back", where the low taps of ReadOn
        // take a step.
        phone->TapAt({10, Stage::Current().height() / 2});
        phone->Wait(0.25);
        TapAndWait("Back");
        EXPECT_EQ(phone->SceneName(), "MenuScene");
    }

    /// From the home screen's featured cover.
    void Continue()
    {
        phone->Wait(5);
        const auto buttons = Monkey::Uncovered([](const QQuickItem* item) {
            return item->inherits("QQuickAbstractButton") && item->property("text") == "Continue";
        });
        ASSERT_EQ(buttons.size(), 1);
        phone->TapAt(buttons[0]->mapToItem(&Stage::Current(), buttons[0]->boundingRect().center()));
        phone->Wait(1);
        ASSERT_EQ(phone->SceneName(), "ReadingScene");
    }

    static int BlocksShown() { return ReadingScreen::Instance()->c; }

    // Counts the taps of all readers, as they are stored below each block of the shared episode.
    qsizetype TapRecords()
    {
        qsizetype count = 0;
        for (const Document& scene : List(episode.mid(1) + "/scenes")) {
            const QString blocks = episode.mid(1) + "/scenes/" + scene.id + "/blocks";
            for (const Document& block : List(blocks))
                count += List(blocks + '/' + block.id + "/taps").size();
        }
        return count;
    }

private:
    FirebaseServers m_servers;
};

TEST_F(FirebaseJourney, AReaderResumesOnASecondDevice)
{
    ASSERT_NO_FATAL_FAILURE(BeginReading());
    ReadOn(8);
    Leave();

    RestartAs("second");
    Launch();
    LogIn("ada@example.com");
    ASSERT_NO_FATAL_FAILURE(Continue());
    EXPECT_EQ(BlocksShown(), 8);
    EXPECT_THAT(Alerts(), testing::IsEmpty());
}

TEST_F(FirebaseJourney, WhatIsReadOfflineReachesTheServerOnce)
{
    ASSERT_NO_FATAL_FAILURE(BeginReading());
    ReadOn(4);
    Leave();
    phone->Wait(5);
    const QString me = Me();

    Restart({"--offline"});
    Launch();
    ASSERT_NO_FATAL_FAILURE(Continue());
    ReadOn(6);
    ASSERT_EQ(BlocksShown(), 10);
    Leave();
    const qsizetype tapsOffline = faults.Requests(Op::Add, "*/taps").size();
    EXPECT_EQ(tapsOffline, 5);

    // Offline, quitting can send nothing, so the queue on disk is all that the next start has, as after a kill.
    Restart();
    // The queue must be empty by now. If this start sent it again, the count of tap records below
    // would be too high.
    Restart();
    // Another device reads the values back, so they come from the server and not from what the
    // first device kept.
    RestartAs("observer");
    EXPECT_EQ(Read(me + episode)["index"], 9);
    EXPECT_EQ(Read(me + episode)["progress"], 0.23);
    EXPECT_NEAR(Read(me + story)["progress"].toDouble(), 0.23, 1e-9);
    // Ten blocks shown means nine passed: four records from before and five from offline, each
    // stored once.
    EXPECT_EQ(TapRecords(), 4 + tapsOffline);
}

} // namespace Zintu::Test
