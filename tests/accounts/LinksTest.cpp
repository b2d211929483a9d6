/*
 * Follows links, push messages and invites from their arrival to the episode they open, for a new
 * user, a returning guest and a signed-in reader. PrepareDevice() gives a device its history,
 * Restart() passes the link or message as an argument or leaves it to attribution, and Launch()
 * sets it going. Position() then tells the scene, story and episode in one string. Faults and
 * delays change the order of the answers, which must change neither the target nor the user id.
 */
#include "accounts/AccountsTest.h"
#include "core/manager/AppManager.h"
#include "platform/services/Attribution.h"

namespace Zintu::Test {

namespace {

enum class User { New, ReturningGuest, Remembered };

void PrintTo(User user, std::ostream* out)
{
    *out << std::array{"New", "ReturningGuest", "Remembered"}[int(user)];
}

const QString storyLink = "zintu://open/story/fox";
const QString episodeLink = "zintu://open/story/fox/season/s1/episode/e2";

} // namespace

class Links : public AccountsTest {
protected:
    /// Makes a device of this user's, and returns their id. One who has been here before has read the first episode.
    QString PrepareDevice(User user)
    {
        // The counter gives a fresh device on each call, so the rounds of a loop do not share
        // progress or a sign-in.
        RestartAs(QString("device-%1").arg(++m_devices));
        // A new user's device must not be launched here, as its first launch is what the tests
        // look at.
        if (user == User::New)
            return Config::UserID;
        Launch();
        user == User::Remembered ? LogIn() : TapAndWait("Skip");
        // The first episode is read to its end, so a link to the story alone resumes at e2.
        Put(Me() + "/stories/fox/seasons/s1/episodes/e1", {{"progress", 1}, {"index", 0}});
        return Config::UserID;
    }

    static QString Position()
    {
        return QStringList{Stage::Current().sceneName, AppState::currentStoryID, AppState::currentEpisodeID}.join(' ');
    }

private:
    int m_devices = 0;
};

class LinksForEachUser : public Links, public testing::WithParamInterface<User> {
protected:
    /// Where the story alone opens, which tells under whose id the progress was read.
    QString ResumePosition() const { return GetParam() == User::New ? "ReadingScene fox e1" : "ReadingScene fox e2"; }
};

TEST_P(LinksForEachUser, OpenTheirTargetInWhateverOrderTheAnswersCome)
{
    for (const quint32 seed : {1, 2, 3}) {
        const QString userID = PrepareDevice(GetParam());
        // Seed 1 opens a named episode, seeds 2 and 3 just the story, where the stored progress
        // decides.
        const bool namesEpisode = seed == 1;
        Restart({namesEpisode ? episodeLink : storyLink});
        // Set before the launch, so that its first requests are shuffled too.
        faults.Shuffle(seed, Op::Documents);
        Launch();
        phone->Wait(4);

        EXPECT_EQ(Position(), namesEpisode ? "ReadingScene fox e2" : ResumePosition()) << seed;
        EXPECT_EQ(Config::UserID, userID);
        EXPECT_EQ(Read(Me())["shared_stories_open"], QVariantList{"fox"});
        faults.Clear();
    }
}

TEST_P(LinksForEachUser, OpenHoweverLateAttributionAnswers)
{
    // While the login scene decides, while it is being left, and long after.
    for (const double delay : {0.0, 0.017, 0.034, 1.0}) {
        const QString userID = PrepareDevice(GetParam());
        Restart();
        // Not Launch(), which would add a wait of its own before the chosen delay.
        phone->Open("LoginScene");
        phone->Wait(delay);
        emit Services::Current().attribution->appOpenAttributed({{"story", "fox"}});
        LetScenesLoad();

        EXPECT_EQ(Position(), ResumePosition()) << delay;
        EXPECT_EQ(Config::UserID, userID);
    }
}

TEST_P(LinksForEachUser, APushMessageOpensItsStoryOnce)
{
    PrepareDevice(GetParam());
    Restart({"--push", R"({"deeplink_story": "fox"})"});
    Launch();
    EXPECT_EQ(Position(), ResumePosition());

    // Returns to the menu as if from the reader. The message has been used, so the menu must stay.
    AppState::isBackFromReadingScreen = true;
    phone->Open("MenuScene");
    LetScenesLoad();
    EXPECT_EQ(phone->SceneName(), "MenuScene");
}

TEST_P(LinksForEachUser, OneThatLeadsNowhereEndsInAnAlertAndTheMenu)
{
    const QString userID = PrepareDevice(GetParam());
    Restart({"zintu://open/story/no-such-story"});
    Launch();
    EXPECT_EQ(Alerts().size(), 1);
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_EQ(Config::UserID, userID);
}

TEST_P(LinksForEachUser, OneOfAnotherFormThatComesWhileTheAppRunsEndsInAnAlert)
{
    PrepareDevice(GetParam());
    Restart();
    Launch();
    // A remembered reader gets to the menu unaided, the other two have to skip the sign-in first.
    if (GetParam() != User::Remembered)
        TapAndWait("Skip");
    const QString scene = phone->SceneName();
    // The words of the path are misspelled, so it has a link's shape but matches no known form.
    // The scene must not change.
    emit Services::Current().attribution->appOpenAttributed(
        {{"host", "open"}, {"path", "/stroy/fox/sesaon/s1/epsiode/e2"}});
    LetScenesLoad();
    EXPECT_THAT(Alerts(), testing::ElementsAre("Error: This link cannot be opened"));
    EXPECT_EQ(phone->SceneName(), scene);

    // A refused link does not keep the next one from opening.
    emit Services::Current().attribution->appOpenAttributed(
        {{"host", "open"}, {"path", "/story/fox/season/s1/episode/e2"}});
    LetScenesLoad();
    EXPECT_EQ(Position(), "ReadingScene fox e2");
}

TEST_P(LinksForEachUser, OneThatCameOfflineOpensWhenTheNetworkIsBack)
{
    PrepareDevice(GetParam());
    Restart({"--offline", storyLink});
    Launch();
    if (GetParam() != User::Remembered)
        TapAndWait("Skip");
    EXPECT_EQ(phone->SceneName(), "MenuScene");

    // No tap follows: the link from the offline start has been kept and opens by itself.
    SetOnline(true);
    LetScenesLoad();
    EXPECT_EQ(Position(), ResumePosition());
}

INSTANTIATE_TEST_SUITE_P(, LinksForEachUser, testing::Values(User::New, User::ReturningGuest, User::Remembered));

TEST_F(Links, AnInviteAsSharedOpensItsEpisodeOnANewDeviceAndRecordsTheReferral)
{
    const QString sharer = PrepareDevice(User::Remembered);
    AppState::currentStoryID = "fox";
    AppState::currentSeasonID = "s1";
    AppState::currentEpisodeID = "e2";
    AppManager::Instance()->ShareEpisode();
    Settle();
    const QString sharedText = SystemDialogs().Current().message;

    // The last line of the shared text is the link, and the invited device starts with it.
    RestartAs("invited", {sharedText.section('\n', -1)});
    Launch();
    EXPECT_EQ(Position(), "ReadingScene fox e2");
    EXPECT_FALSE(AppState::isOrganicUser);
    EXPECT_EQ(Read(Guest())["referred_by"], sharer);
    EXPECT_EQ(Read(Guest())["referred_story"], "fox");
    // The referral is recorded on both sides: the guest names the sharer, and the sharer lists the
    // guest.
    EXPECT_EQ(Read("users/" + sharer)["referrals"], QVariantList{Config::UserID});

    Restart();
    Launch();
    EXPECT_EQ(phone->SceneName(), "MenuScene") << "Only the first launch follows the install's link.";
}

TEST_F(Links, TheLaunchCoverLiftsWhenNoAnswerComes)
{
    // These reads are never released. The tap on "Log in" can work only if the cover lifts without
    // them.
    faults.Hold(Op::Get, "users/*");
    Launch();
    phone->Wait(7);
    phone->Tap("Log in");
    EXPECT_TRUE(phone->Shows("Welcome back"));
}

} // namespace Zintu::Test
