/*
 * Reads the sample catalogue's story on the reading screen by tapping as a reader would, forwards,
 * backwards and by way of the about page, and then looks at the progress stored for the reader.
 */
#include "config/AppState.h"
#include "config/Config.h"
#include "reader/chat/ReadingScreen.h"
#include "support/AppTest.h"

namespace Zintu::Test {

class Showcase : public SampleTest {
protected:
    void Open(const QString& seasonID, const QString& episodeID)
    {
        AppState::currentSeasonID = seasonID;
        AppState::currentEpisodeID = episodeID;
        // Starts at the first block, whatever position an episode opened before has left.
        AppState::blockIndex = 0;
        phone->Open(Config::Reading_Scene);
        phone->Wait(0.5);
    }

    static QString MyEpisode(const QString& seasonID, const QString& episodeID)
    {
        return "users/" + Config::UserID + "/stories/lighthouse/seasons/" + seasonID + "/episodes/" + episodeID;
    }
};

TEST_F(Showcase, AnEpisodeReadsFromItsFirstBlockToItsLastAndBack)
{
    for (const auto& [season, episode] : {std::pair{"s1", "e2"}, {"s2", "e1"}}) {
        Open(season, episode);
        ReadingScreen& reader = *ReadingScreen::Instance();
        const int count = reader.scriptReader->BlockCount();
        // The counter holds the number of blocks shown and may start above 0, so the taps run from
        // where it stands up to the count.
        for (int tap = reader.c; tap < count; ++tap) {
            phone->TapAt({540, 2000});
            phone->Wait(0.25);
        }
        ASSERT_EQ(reader.c, count);
        // Saved here, at the end. The progress checked after going back must still be 1, so the
        // way back may not lower it.
        reader.SaveProgress();
        // One tap fewer than there are blocks, as the first one stays: with five blocks, four taps
        // lead from 5 to 1.
        for (int tap = 1; tap < count; ++tap) {
            phone->TapAt({10, 400});
            phone->Wait(0.25);
        }
        EXPECT_EQ(reader.c, 1);
        EXPECT_EQ(Read(MyEpisode(season, episode))["progress"], 1);
    }
    EXPECT_THAT(Alerts(), testing::IsEmpty());
}

TEST_F(Showcase, TheAboutPageLeadsToAnotherEpisodeAndThisOneIsSaved)
{
    Open("s1", "e1");
    phone->Tap("Next");
    phone->Tap("Menu");
    phone->Wait(0.25);
    phone->Tap("About");
    phone->Tap("Settings");
    // The settings take the place of the about page, whose list of episodes must be gone, and the
    // same holds the other way round.
    EXPECT_FALSE(phone->Shows("Nine Minutes"));

    phone->Tap("About");
    EXPECT_FALSE(phone->Shows("Brightness"));
    phone->Tap("Nine Minutes");
    phone->Wait(0.5);
    EXPECT_EQ(ReadingScreen::Instance()->EpisodeID, "e2");
    // Choosing another episode has to save the one that is left, though it was not read to its end
    // by tapping through.
    EXPECT_EQ(Read(MyEpisode("s1", "e1"))["index"], 1);
}

} // namespace Zintu::Test
