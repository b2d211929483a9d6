/*
 * Checks the panel that closes a chat episode: saving, liking, commenting, signing up and moving
 * on to another episode or story. Each episode has three lines from the set-up, so three steps
 * lead to the panel. A like lives first in the panel's toggle and reaches the stored total when
 * the reader leaves, so tests look at both sides of that moment. The panel also ignores taps until
 * the reader has paused for half a second, and most waits here serve that rule.
 */
#include "config/Config.h"
#include "core/manager/AppManager.h"
#include "reader/endscreen/EpisodeEndScreen.h"
#include "support/ChatTest.h"

namespace Zintu::Test {

using namespace testing;

class EpisodeEnd : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        AddLines(3);
    }

    void AddSecondEpisode() { Put(story + "/seasons/s/episodes/f", {{"name", "The Second"}, {"index", 2}}); }

    void Finish()
    {
        Open();
        Next(3);
        phone->Wait(0.5); // Until the panel takes taps.
    }

    void TapAndWait(const QString& label)
    {
        phone->Tap(label);
        phone->Wait(0.5);
    }

    // This is the episode's total over all readers; what this reader chose is stored under
    // Mine(episode). A missing field counts as 0, so the total can also fall to -1.
    int Likes() { return Read(episode)["likes"].toInt(); }
};

TEST_F(EpisodeEnd, SavesOnceAndLeadsToTheNextEpisodeWithTheLikeWrittenOnLeaving)
{
    AddSecondEpisode();
    Finish();
    EXPECT_DOUBLE_EQ(Read(Mine(episode))["progress"].toDouble(), 1);
    EXPECT_TRUE(phone->Shows("Episode 2 of 2"));
    phone->Tap("Like");
    // The heart is already on, but the total is written when the reader leaves, which the next tap
    // does.
    EXPECT_EQ(Likes(), 0);

    TapAndWait("2. The Second");
    EXPECT_EQ(Reader().EpisodeID, "f");
    EXPECT_EQ(Likes(), 1);
    EXPECT_DOUBLE_EQ(Read(Mine(story))["progress"].toDouble(), 1);
    // Moving on to a second episode of the same story does not record another start.
    EXPECT_THAT(Recorded("braze", "Story Start"), SizeIs(1));
}

TEST_F(EpisodeEnd, TheHeartIsWholeOnceLikedAndOnceNoLonger)
{
    Finish();
    QQuickItem* like = phone->Labelled("Like");
    ASSERT_TRUE(like);
    // Gives the icon's scale, or -1 if no icon is found, so a failed search cannot pass for the
    // expected 1.
    const auto heart = [like] {
        const QList<QQuickItem*> icons = like->findChildren<QQuickItem*>("", Qt::FindChildrenRecursively);
        // The icon, which is a text of the icon font that has its name.
        const auto icon = std::ranges::find_if(
            icons, [](QQuickItem* item) { return item->inherits("QQuickText") && item->property("name").isValid(); });
        return icon != icons.end() ? (*icon)->scale() : -1;
    };
    // Also when un-liked as it still grows.
    for (const double pause : {3.0, 3.0, 0.1, 3.0}) {
        // The taps like, un-like, like and un-like. The last comes 0.1 seconds after the like
        // before it, while the heart is still growing, and must not leave it at a size in between.
        phone->Tap("Like");
        phone->Wait(pause);
    }
    phone->Wait(3);
    EXPECT_DOUBLE_EQ(heart(), 1);
    // The heart is un-liked by now, so these two taps check the size at rest in both states.
    for (const double pause : {3.0, 3.0}) {
        phone->Tap("Like");
        phone->Wait(pause);
        EXPECT_DOUBLE_EQ(heart(), 1);
    }
}

TEST_F(EpisodeEnd, TapsThatCarryOnIntoThePanelOrItsSignUpPressNothingUntilTheReaderPauses)
{
    AddSecondEpisode();
    // Unlike Finish, this does not wait after the last step, so the taps that follow run straight
    // on from the reading.
    const auto readOn = [&] {
        Open();
        Next(3); // The last of them opened the panel.
    };
    // As a reader taps on through a story, three times a second.
    const auto tapOn = [&](const QString& label, int taps) {
        // Each tap comes 0.3 seconds after the one before, less than the half second that is
        // needed. Eight of them last 2.4 seconds and still press nothing, so the time counts from
        // the last tap and not from the opening of the panel.
        for (int tap = 0; tap < taps; ++tap) {
            phone->Tap(label);
            phone->Wait(0.3);
        }
    };
    // Meant to follow tapOn, whose last tap was already followed by 0.3 seconds; the remaining 0.2
    // make up the half second.
    const auto pauseAndTap = [&](const QString& label) {
        phone->Wait(0.5 - 0.3);
        phone->Tap(label);
    };

    readOn();
    tapOn("2. The Second", 8);
    EXPECT_EQ(Reader().EpisodeID, "e");
    tapOn("Like", 3);
    EXPECT_FALSE(phone->Find<EpisodeEndScreen>()->likeToggle.value());
    pauseAndTap("Like");
    EXPECT_TRUE(phone->Find<EpisodeEndScreen>()->likeToggle.value());
    // Only 0.2 seconds after the tap on the heart, but the panel has been released by one pause
    // and now takes taps at once.
    pauseAndTap("2. The Second");
    phone->Wait(0.5);
    EXPECT_EQ(Reader().EpisodeID, "f");
    SystemDialogs().Dismiss(); // It has no scenes.

    Put(episode, {{"name", "The First"}, {"index", 2}}); // So a guest is asked to sign up, a second after the end.
    readOn();
    tapOn("2. The Second", 3);
    ASSERT_TRUE(phone->Shows("Sign up with e-mail"));
    // The sign-up has the same guard of its own: having appeared under a reader who still taps, it
    // needs a new pause before its buttons work.
    tapOn("Sign up with e-mail", 6);
    EXPECT_FALSE(phone->Shows("Create account"));
    pauseAndTap("Sign up with e-mail");
    EXPECT_TRUE(phone->Shows("Create account"));
    EXPECT_EQ(Reader().EpisodeID, "e");
}

TEST_F(EpisodeEnd, OnlyAChangeThatTheReaderMadeIsWritten)
{
    Put(Mine(episode), {{"likes", 1}});
    // The reader starts with a stored like. No tap changes nothing, two taps end where they began,
    // and one tap takes the like back, so the total goes from 0 to -1. The total is not reset
    // between rounds, so the row that writes comes last.
    for (const auto& [taps, likes] : {std::pair{0, 0}, {2, 0}, {1, -1}}) {
        // Held through the whole reading, so the panel opens before the stored like is known and
        // has to do without the heart until the release.
        faults.Hold(Op::Get, Mine(episode));
        Finish();
        EXPECT_FALSE(phone->Shows("Like"));
        faults.Release();
        for (int tap = 0; tap < taps; ++tap)
            phone->Tap("Like");
        TapAndWait("Home");
        EXPECT_EQ(phone->SceneName(), "MenuScene");
        EXPECT_EQ(Likes(), likes) << taps << " taps";
    }
}

TEST_F(EpisodeEnd, ASeasonsLastEpisodeOffersAnotherFeaturedStoryAlsoWithAutoPlay)
{
    AppState::SetAutoPlayNextEpisode(true);
    Put("explore_screen/Featured", {{"stories", QStringList{"tale", "other"}}});
    Put("stories/other", {{"name", "Another Tale"}});
    Put("stories/other/seasons/one", {{"index", 1}});
    Put("stories/other/seasons/one/episodes/first", {{"index", 1}});
    Finish();
    // With auto-play on the panel still waits for this tap, and the card opens the other story at
    // its first season's first episode.
    TapAndWait("Another Tale");
    EXPECT_EQ(Reader().Path(), "stories/other/seasons/one/episodes/first");
}

TEST_F(EpisodeEnd, ACommentIsAReviewAndComesBackWhenItFails)
{
    Finish();
    TapAndWait("Comment");
    // Typed once for all three attempts. The review stored at the end has this text only if both
    // refusals left it in the input.
    phone->Type("So grim");
    AppManager::Instance()->BadWords = "grim";
    phone->Tap("Send");
    SystemDialogs().Dismiss();

    AppManager::Instance()->BadWords.clear();
    // Fails once only, so the third attempt gets through without further changes.
    faults.Fail(Op::Add).Times(1);
    TapAndWait("Send");
    SystemDialogs().Dismiss();
    EXPECT_THAT(Alerts(), ElementsAre("Failed: Your comment has some bad words",
                                      "Failed: Your comment could not be posted. Please try again."));
    EXPECT_THAT(List(story + "/reviews"), IsEmpty());

    TapAndWait("Send");
    ASSERT_THAT(List(story + "/reviews"), SizeIs(1));
    EXPECT_EQ(List(story + "/reviews").first().fields["text"], "So grim");
    EXPECT_FALSE(phone->Shows("Send"));
}

TEST_F(EpisodeEnd, AGuestIsAskedToSignInAfterTheSecondEpisode)
{
    // Each row gives the episode's index, whether the user is new, whether they are signed in, and
    // whether they are asked. The second episode leads to the question and the first does not, a
    // new guest is asked after the first already, and a signed-in reader is not asked even after
    // the second.
    const std::tuple<int, bool, bool, bool> cases[] = {
        {1, false, false, false}, {2, false, false, true}, {1, true, false, true}, {2, true, true, false}};
    AppState::episodeCountForNewUser = 2;
    for (const auto& [index, isNew, isSignedIn, isAsked] : cases) {
        Put(episode, {{"index", index}});
        AppState::newuser = isNew;
        AppState::IsLoggedIn = isSignedIn;
        Finish();
        // The question comes about a second after the end, so it must not be there when the panel
        // has just begun to take taps.
        EXPECT_FALSE(phone->Shows("Sign up with e-mail"));
        phone->Wait(1);
        EXPECT_EQ(phone->Shows("Sign up with e-mail"), isAsked) << index << isNew << isSignedIn;
    }
}

TEST_F(EpisodeEnd, LoggingInTakesOverTheAccountAndDoesNotLikeTwice)
{
    const QString account = "users/" + SignUp().uid;
    Put(account, {{"first_name", "Ada"}, {"last_name", "Lark"}, {"user_type", "creator"}, {"dob", "01/01/1990"}});
    // The account already likes the episode. After the restart the reader is a guest who likes it
    // again and only then logs in.
    Put(account + '/' + episode, {{"likes", 1}});
    RestartAs("second");
    Preferences::Current().SetInt("showhud", 1);
    Finish();
    phone->Tap("Like");
    TapAndWait("Sign up to keep your place");
    TapAndWait("Log in");
    phone->Tap("E-mail");
    phone->Type("reader@example.com");
    phone->Tap("Password");
    phone->Type("secret-word");
    TapAndWait("Log in");

    EXPECT_EQ(Config::userType, Config::UserType::CREATOR);
    EXPECT_FALSE(phone->Shows("Sign up"));
    TapAndWait("Home");
    // The episode's total was never set, so writing the guest's like as well would make it 1.
    EXPECT_EQ(Likes(), 0);
}

TEST_F(EpisodeEnd, TheReaderKeepsToItsEpisodeWhenACardHasMovedTheReadingPosition)
{
    // Moves the stored reading position to another story while this episode stays open. It is done
    // before each of the two actions, so that each has to bring the position back by itself.
    const auto wander = [] { StoryProgress().HandOff("other"); };
    const auto position = [] { return OpenEpisode::AtReadingPosition().Path(); };
    Open();
    wander();
    phone->Hold("Line 0.");
    EXPECT_EQ(position(), episode);
    TapAndWait("Close");

    wander();
    Next(3);
    EXPECT_EQ(position(), episode);
}

TEST_F(EpisodeEnd, TheAboutPagesReviewsLeadAGuestToTheLogin)
{
    Open();
    phone->TapAt({10, Stage::Current().height() / 2});
    phone->Wait(0.25);
    TapAndWait("About");
    // A guest gets a request to log in here, and its button leaves the reading scene.
    TapAndWait("Write a review");
    TapAndWait("Login");
    EXPECT_EQ(phone->SceneName(), "LoginScene");
}

} // namespace Zintu::Test
