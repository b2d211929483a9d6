/*
 * Checks what AppManager does around a scene: the version check, the bad word list, sharing and
 * the counting of a new user's episodes. A test shows a scene, calls the manager through its
 * instance or a static method, and then reads the labels, the stored documents or the calls
 * recorded for device, analytics and the like. The last test covers the two-key dictionary by
 * itself.
 */
#include "core/manager/AppManager.h"

#include "config/Config.h"
#include "core/manager/MultiKeyDictionary.h"
#include "support/AppTest.h"

namespace Zintu::Test {

using testing::Contains;
using testing::ElementsAre;

class AppManagerTest : public AppTest {
protected:
    void ShowScene() { phone->Show("AppScene { startsCovered: true }"); }

    // Tells whether the loading screen still hides the scene once the check has settled. It shows
    // a new, covered scene on each call, so an earlier result cannot leak into the next.
    bool CoverStaysAfterVersionCheck()
    {
        ShowScene();
        AppManager::Instance()->CheckForUpdate();
        Settle();
        return AppManager::Instance()->loadingScreen->isVisible();
    }
};

TEST_F(AppManagerTest, GoesOnUnlessANewerVersionIsPublished)
{
    Restart({"--platform", "android"});
    EXPECT_FALSE(CoverStaysAfterVersionCheck());

    // 23 lets the app go on and 24 does not, so the published number must be above the app's own
    // to hold it back. Below, 24 is stored as text and counts just the same.
    Put("app_version/android", {{"published", 23}});
    EXPECT_FALSE(CoverStaysAfterVersionCheck());

    Put("app_version/android", {{"published", "24"}});
    // The check that fails lets the user in although 24 is published; the next one reads it and
    // keeps the cover.
    faults.Fail(Op::Get, "app_version/*").Times(1);
    EXPECT_FALSE(CoverStaysAfterVersionCheck());
    EXPECT_TRUE(CoverStaysAfterVersionCheck());
}

TEST_F(AppManagerTest, TheUpdateDialogShowsOnceAndOutlivesItsScene)
{
    Restart({"--platform", "android"});
    Put("app_version/android", {{"published", 24}});
    // Two checks find the newer version, yet one dialog is expected. Showing a bare Item then
    // replaces the scene, and the dialog must still be there to tap.
    CoverStaysAfterVersionCheck();
    CoverStaysAfterVersionCheck();
    phone->Show("Item {}");

    EXPECT_EQ(phone->Labels().count("Update"), 1);
    phone->Tap("Update");
    ASSERT_EQ(Recorded("device").size(), 1);
    EXPECT_THAT(Recorded("device")[0].values.values(), Contains(options.settings.androidAppLink));
}

TEST_F(AppManagerTest, BadWordsCountOnceTheListHasLoaded)
{
    PutFile("badwords.txt", "Darn\nbad word\nx\n");
    ShowScene();
    // The list is loaded about 7 seconds after the scene appears: at 6.9 it is not there yet and
    // no word counts, at 7.1 it is.
    phone->Wait(6.9);
    EXPECT_FALSE(AppManager::Instance()->HasBadWord("darn"));

    phone->Wait(0.2);
    // Whole words are compared whatever their case. The line "bad word" also makes "Word" bad by
    // itself, but "wordy" and "darn." are other words, and the one-letter entry x does not count.
    // Signs such as "d.rn" or "(( [" have no special meaning and find nothing.
    const std::pair<QString, bool> cases[] = {{"oh DARN it", true}, {"Word", true},  {"wordy", false}, {"darn.", false},
                                              {"x x", false},       {"d.rn", false}, {"(( [", false},  {"", false}};
    for (const auto& [comment, isBad] : cases)
        EXPECT_EQ(AppManager::Instance()->HasBadWord(comment), isBad) << comment.toStdString();
}

TEST_F(AppManagerTest, StartsFacebookAndDeletesThePreferencesWhenAskedTo)
{
    AppState::SetFontSize(70);
    phone->Show("AppManager { deleteAll: true }");

    // 50 is the default, so the stored 70 is gone.
    EXPECT_EQ(AppState::FontSize(), 50);
    EXPECT_EQ(RecordedNames("facebook").size(), 3);
}

TEST_F(AppManagerTest, SharesACleanedLinkAndRecordsTheStory)
{
    Put("users/" + Config::UserID);
    AppState::currentStoryID = "tide";
    // The space and the line break inside the link must be gone from the shared message. The story
    // id from AppState goes into the user's shared_stories and, after "s_", into the name of the
    // event.
    AppManager::ShareLink("https://links.example/a b\n");

    ASSERT_EQ(dialogsShown.size(), 1);
    EXPECT_EQ(dialogsShown[0].message, "Read Now\nhttps://links.example/ab?af_force_deeplink=true&af_dp=zintu://");
    EXPECT_THAT(Read("users/" + Config::UserID)["shared_stories"].toStringList(), ElementsAre("tide"));
    EXPECT_THAT(RecordedNames("analytics"), Contains("s_tide"));
}

TEST_F(AppManagerTest, TheFunnelCountsOnlyForANewUser)
{
    AppManager::ContinueEpisode();
    EXPECT_EQ(AppState::episodeCountForNewUser, 1);

    AppState::newuser = true;
    AppManager::ContinueEpisode();
    // The count stands at 1 before these three calls and ends at 3, so one of them adds nothing.
    // By the end newuser is off, and later episodes no longer count.
    AppManager::ContinueToNextStory();
    AppManager::ContinueEpisode();
    EXPECT_EQ(AppState::episodeCountForNewUser, 3);
    EXPECT_FALSE(AppState::newuser);
}

TEST(MultiKeyDictionaryTest, LooksUpBothKeysWithoutAddingEither)
{
    MultiKeyDictionary<QString, int, QString> names;
    names["story"][1] = "first";

    EXPECT_TRUE(names.ContainsKey("story", 1));
    EXPECT_FALSE(names.ContainsKey("story", 2));
    EXPECT_FALSE(names.ContainsKey("book", 1));
    // Looking up "book" and the second key 2 must leave no empty entries behind, as operator[]
    // would.
    EXPECT_EQ(names.size(), 1);
    EXPECT_EQ(names["story"].size(), 1);
}

} // namespace Zintu::Test
