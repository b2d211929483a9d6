#include "accounts/AccountsTest.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "data/progress/DevicePlace.h"
#include "data/progress/StoryProgress.h"
#include "reader/chat/ReadingScreen.h"
#include "support/AppTest.h"
#include "support/FirebaseServers.h"
#include "support/Program.h"

#include <QDeadlineTimer>
#include <QTest>

// The real program reads part of an episode and is ended without warning, as a phone ends an app in the background
// or a battery runs out. The same device then opens the story again in the tests' own app.
namespace Zintu::Test {

namespace {

const QString story = "rain-check";
const QString episode = "stories/" + story + "/seasons/s1/episodes/e1";

} // namespace

class KilledReader : public AccountsTest, public testing::WithParamInterface<bool> {
protected:
    KilledReader()
    {
        if (OnFirebase()) {
            m_servers.emplace();
            m_servers->Fill(SampleCatalogue());
        }
    }

    static bool OnFirebase() { return GetParam(); }

    void Configure(Options& options) override
    {
        if (OnFirebase())
            UseFirebaseProject(options);
    }

    /// Starts the program on the device "killed" at the episode, as a guest, and reads until `blocks` are shown.
    void ReadInTheProgram(int blocks)
    {
        QStringList arguments{"--data-dir", TempPath("devices/killed")};
        if (OnFirebase()) {
            arguments << "--config"
                      << TempFile("firebase.json", R"({"firebase": {"projectId": "demo-app", "apiKey": "any-key",
                                                   "storageBucket": "demo-app.appspot.com"}})");
        } else {
            arguments << "--backend" << TempPath("backend");
        }
        program.Start("zintu", arguments << "zintu://open/story/" + story + "/season/s1/episode/e1");

        // The first taps would land on the account screen, which the link leaves at once.
        QByteArray log;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (log += program.process.readAllStandardError()).contains("EpisodeStartEvent"); },
            Program::patience))
            << log.toStdString();

        // Each block that is passed leaves its tap record, which tells how far the reader has got.
        const QDeadlineTimer deadline(Program::patience);
        for (qsizetype passed = 0; passed < blocks - 1;) {
            ASSERT_FALSE(deadline.hasExpired()) << passed << " blocks passed";
            program.Tap({20, 900});
            // A tap that comes before the reader takes taps does nothing, and is tried again.
            if (QTest::qWaitFor([&] { return TapRecords() > passed; }, 1500))
                passed = TapRecords();
        }
    }

    qsizetype TapRecords()
    {
        qsizetype count = 0;
        for (const Document& scene : List(episode + "/scenes")) {
            const QString blocks = episode + "/scenes/" + scene.id + "/blocks";
            for (const Document& block : List(blocks))
                count += List(blocks + '/' + block.id + "/taps").size();
        }
        return count;
    }

    /// What a story card makes of the user's progress.
    StoryProgress CardProgress()
    {
        StoryProgress last;
        StoryProgress::Walk(Config::UserID, story, [&](const StoryProgress& report) { last = report; });
        phone->Wait(5);
        EXPECT_TRUE(last.allAnswersIn);
        return last;
    }

    Program program;

private:
    std::optional<FirebaseServers> m_servers;
};

TEST_P(KilledReader, OpensAgainWithinAStepOfWhereItWas)
{
    ASSERT_NO_FATAL_FAILURE(ReadInTheProgram(10));
    program.Kill();
    const qsizetype shown = TapRecords() + 1; // Should a tap have landed since.

    RestartAs("killed", {"zintu://open/story/" + story});
    const StoryProgress found = CardProgress();
    EXPECT_GT(found.fill, 0) << "The card says \"Start\".";
    EXPECT_EQ(found.resumePoint.firstUnreadEpsiodeID, "e1");
    EXPECT_NEAR(found.resumePoint.firstUnreadEpisodeBlockIndex, shown - 1, 1);

    phone->Open("LoginScene");
    phone->Wait(5);
    ASSERT_EQ(phone->SceneName(), "ReadingScene");
    EXPECT_EQ(AppState::currentEpisodeID, "e1");
    EXPECT_NEAR(ReadingScreen::Instance()->c, shown, 1);

    // Leaving without a step now writes to the backend what only the device held.
    phone->TapAt({10, Stage::Current().height() / 2});
    phone->Wait(0.25);
    phone->Tap("Back");
    phone->Wait(1);
    EXPECT_NEAR(Read("users/" + Config::UserID + '/' + episode)["index"].toInt(), shown - 1, 1);
}

TEST_P(KilledReader, ItsPlaceReachesTheBackendAtTheNextStartWithoutTheEpisode)
{
    ASSERT_NO_FATAL_FAILURE(ReadInTheProgram(7));
    program.Kill();
    const qsizetype shown = TapRecords() + 1;

    RestartAs("killed");
    const QString guest = Config::UserID;
    Launch();
    phone->Wait(2);
    ASSERT_EQ(phone->SceneName(), "MenuScene");
    RestartAs("observer");
    EXPECT_NEAR(Read("users/" + guest + '/' + episode)["index"].toInt(), shown - 1, 1);
}

TEST_P(KilledReader, AGuestWhoThenSignsUpTakesThePlaceIntoTheAccount)
{
    ASSERT_NO_FATAL_FAILURE(ReadInTheProgram(6));
    program.Kill();
    const qsizetype shown = TapRecords() + 1;

    RestartAs("killed");
    const QString guest = Config::UserID;
    // So that the place is still only on the device, as when it starts without a connection.
    faults.Fail(Op::Writes, "users/" + guest + "/stories/*");
    Launch();
    phone->Wait(1);
    TapAndWait("Skip"); // The genre picker, as a guest has chosen none.
    TapAndWait("Profile");
    TapAndWait("Log in");
    faults.Clear();
    Register();
    Fill("Full name", {"Ada Byron"});
    phone->Wait(6); // The merge gives its copies a few seconds.
    ASSERT_NE(Config::UserID, guest);
    EXPECT_THAT(DevicePlace::KeptFor(guest), testing::IsEmpty());

    const StoryProgress found = CardProgress();
    EXPECT_GT(found.fill, 0) << "The card says \"Start\".";
    EXPECT_NEAR(found.resumePoint.firstUnreadEpisodeBlockIndex, shown - 1, 1);
    const QString account = Config::UserID;
    RestartAs("observer");
    EXPECT_NEAR(Read("users/" + account + '/' + episode)["index"].toInt(), shown - 1, 1);
    EXPECT_FALSE(Exists("users/" + guest + '/' + episode));
}

INSTANTIATE_TEST_SUITE_P(Backend, KilledReader, testing::Values(false, true),
                         [](const auto& backend) { return backend.param ? "Firebase" : "Embedded"; });

} // namespace Zintu::Test
