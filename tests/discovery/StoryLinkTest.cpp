/*
 * Checks which episode opens when the app is started by a link, and what is left behind when none
 * can. OpenByLink sets the link in AppState before the menu scene opens, because the scene looks
 * for it there. ReaderPosition then tells whether the reader was asked for.
 */
#include "discovery/DiscoveryTest.h"

#include <QSignalSpy>

namespace Zintu::Test {

namespace {

class StoryLinkTest : public DiscoveryTest {
protected:
    void SetUp() override
    {
        DiscoveryTest::SetUp();
        PutStory("a", {}, {2, 1});
        // With e1 finished and e2 half read, the resume point is s1/e2 at block 12.
        PutProgress("a/s1/e1", 1);
        PutProgress("a/s1/e2", 0.5, 12);
    }

    void OpenByLink(const QString& story, const QString& season = {}, const QString& episode = {})
    {
        AppState::isAppOpenByAppflyer = true;
        AppState::storyID = story;
        AppState::seasonID = season;
        AppState::episodeID = episode;
        phone->Open("MenuScene");
    }
};

} // namespace

TEST_F(StoryLinkTest, AStoryOpensAtItsResumePointAndAnEpisodeAtItsStart)
{
    // A season without an episode does not steer: the link names s2, yet the story resumes in s1.
    OpenByLink("a", "s2");
    EXPECT_EQ(ReaderPosition(), "a/s1/e2 12 0.5");
    EXPECT_EQ(AppState::storyProgress, 0.5);

    OpenByLink("a", "s1", "e2");
    // An episode named by the link opens at block 0, in spite of the progress stored for it.
    EXPECT_EQ(ReaderPosition(), "a/s1/e2 0 0");
    EXPECT_EQ(AppState::storyProgress, 0);
    // The link is used up, or the next opening of the menu would follow it again.
    EXPECT_FALSE(AppState::isAppOpenByAppflyer);
    EXPECT_EQ(AppState::episodeID, "");
}

TEST_F(StoryLinkTest, ComingBackFromTheReaderOpensNothing)
{
    AppState::isBackFromReadingScreen = true;
    OpenByLink("a");
    EXPECT_EQ(ReaderPosition(), "MenuScene");
}

TEST_F(StoryLinkTest, ALinkToNoReadableEpisodeEndsWithAnAlertAndNoCover)
{
    // Lets the story itself be found but not the user's progress in it, which gives the connection
    // alert.
    faults.Fail(Op::Query, "users/*/seasons/s1/episodes");
    const QStringList missing{"Failed: Missing episode data"};
    for (const auto& [story, alerts] : {std::pair{"missing", missing}, {"", missing}, {"a", connectionError}}) {
        OpenByLink(story);
        EXPECT_EQ(Alerts(), alerts) << story;
        EXPECT_EQ(ReaderPosition(), "MenuScene");
        EXPECT_FALSE(phone->Shows("Loading"));
        phone->Tap("OK");
        dialogsShown.clear();
    }
}

TEST_F(StoryLinkTest, TheLoginSceneHearsOfItsDeparture)
{
    phone->Show("AppScene { DeepLinkStory {} }");
    // Set before LoadData, as the signal has already been counted by the time that call returns.
    const QSignalSpy departures(DeepLinkStory::Current(), &DeepLinkStory::leavingLoginScene);
    DeepLinkStory::Current()->LoadData("a", "s1", "e1");
    EXPECT_EQ(departures.size(), 1);
}

} // namespace Zintu::Test
