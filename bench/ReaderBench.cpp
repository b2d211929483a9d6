/*
 * Measures how long the reader takes to open an episode, at its beginning and far into it, and how
 * much memory this process gains over repeated visits. The two timing tests write their episode
 * first, then restart the app before each run and report the middle run.
 */
#include "Figures.h"
#include "Measures.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "support/ChatTest.h"

#include <QCoreApplication>

namespace Zintu::Test {

namespace {

class ReaderBench : public ChatTest {
protected:
    void Write(int blocks)
    {
        constexpr int blocksPerScreen = 20;
        // Adds whole screens only, so a count is rounded up: 300 blocks make 15 screens, while 310
        // would make 16 with 320 blocks.
        for (int written = 0; written < blocks; written += blocksPerScreen)
            AddLines(blocksPerScreen);
    }

    /// In real time, from a tap in the menu until the episode takes taps, in a run that has opened no reader yet.
    double MillisecondsToOpen(int blockIndex)
    {
        phone->Open(Config::Menu_Scene);
        phone->Wait(5);
        AppState::currentStoryID = "tale";
        AppState::currentSeasonID = "s";
        AppState::currentEpisodeID = "e";
        AppState::blockIndex = blockIndex;
        SceneLoadingMenu::Current()->LoadScene(Config::Reading_Scene);

        // Stays empty until the reading scene is the current one, and becomes empty again if the
        // reader is destroyed, so the condition never touches a dead object.
        QPointer<ReadingScreen> reader;
        return 1000 * clock.RunUntil([&] {
            if (!reader && phone->SceneName() == Config::Reading_Scene)
                reader = ReadingScreen::Instance();
            return reader && reader->inputHandler->isVisible();
        });
    }

    double MiddleOfFive(int blockIndex)
    {
        std::array<double, 5> runs{};
        for (double& milliseconds : runs) {
            Restart();
            milliseconds = MillisecondsToOpen(blockIndex);
        }
        std::ranges::sort(runs);
        return runs[2];
    }
};

using ShowcaseBench = SampleTest;

} // namespace

TEST_F(ReaderBench, Opens300Blocks)
{
    // The limit follows the speed of the machine: a floor of 200 ms allows 300 ms.
    const double limit = 1.5 * Floor::Get().startMilliseconds;
    Write(300);
    Report("Opening an episode of 300 blocks", MiddleOfFive(0), "ms", limit);
}

TEST_F(ReaderBench, ResumesAtBlock1000)
{
    constexpr double waitsMilliseconds = 1000 * 5;
    Write(1100);
    Report("Resuming at block 1000", MiddleOfFive(1000), "ms", 1.2 * waitsMilliseconds);
}

TEST_F(ShowcaseBench, IsOpenedAndLeft30Times)
{
    double afterTheThird = 0;
    for (int visit = 1; visit <= 30; ++visit) {
        AppState::blockIndex = 0;
        phone->Open(Config::Reading_Scene);
        phone->Wait(1);
        for (int tap = 0; tap < 12; ++tap) {
            phone->TapAt({10, Stage::Current().height() - 100});
            phone->Wait(0.25);
        }
        ReadingScreen::Instance()->Back();
        phone->Wait(5);
        // The record of requests belongs to the test, and its growth from visit to visit would
        // otherwise count as the reader's.
        faults.ForgetRequests();
        // What the first visits load once and keep is already in this figure, so only later growth
        // counts. From 200 MB here to 206 MB at the end is 3 percent.
        if (visit == 3)
            afterTheThird = ResidentMegabytes(QCoreApplication::applicationPid());
    }
    const double growth = ResidentMegabytes(QCoreApplication::applicationPid()) / afterTheThird - 1;
    Report("Opening and leaving the reader 30 times: memory grows by", 100 * growth, "%", 5);
}

} // namespace Zintu::Test
