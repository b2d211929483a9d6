/*
 * Plays errands through login, reading, reviews, profiles and account deletion, and checks both
 * the screen and the documents they leave in the backend. Walk taps a list of labels with a rest
 * after each, so the list reads as the user's route. StartOn changes the device and launches the
 * app again while the backend keeps its data, which lets a test switch between two users or return
 * to an earlier session.
 */
#include "accounts/AccountsTest.h"
#include "platform/runtime/Items.h"

namespace Zintu::Test {

using namespace testing;

/// Whole errands on the sample catalogue, by taps and typing alone.
class AccountJourney : public AccountsTest {
protected:
    void Walk(const QStringList& labels)
    {
        for (const QString& label : labels) {
            phone->Tap(label);
            LetTheScreenRest();
        }
    }

    void LetTheScreenRest() { phone->Wait(0.5); }
    void LetTheMenuLoad() { phone->Wait(4); }

    void Post(const QString& text)
    {
        phone->Type(text);
        Walk({"Send"});
    }

    /// Every row has the same controls: this taps one under a certain comment.
    void TapUnder(const QString& text, const QString& label)
    {
        const QQuickItem* comment = phone->Labelled(text);
        ASSERT_TRUE(comment);
        const auto parts = FindAll<QQuickItem>(comment->parentItem());
        // The row's controls are found through the comment's parent. Only the end of the text is
        // compared, so a control with something before its label matches too.
        const auto control = std::ranges::find_if(
            parts, [&](const QQuickItem* part) { return part->property("text").toString().endsWith(label); });
        ASSERT_NE(control, parts.end());
        phone->TapAt((*control)->mapToItem(&Stage::Current(), (*control)->boundingRect().center()));
    }

    void ReadOn(int taps)
    {
        for (int tap = 0; tap < taps; ++tap) {
            phone->TapAt({10, Stage::Current().height() - 100});
            phone->Wait(0.25);
        }
    }

    void StartOn(const QString& device)
    {
        RestartAs(device);
        Launch();
        LetTheMenuLoad();
    }
};

TEST_F(AccountJourney, AReplyOpensTheReviewsOnTheOtherDeviceOnce)
{
    StartOn("second");
    LogIn();
    LetTheMenuLoad();
    Walk({"Skerrow Light", "Reviews (", "Write a comment"});
    Post("Who lit the lamp?");

    StartOn("first");
    LogIn("creator@zintu.example");
    LetTheMenuLoad();
    Walk({"Skerrow Light", "Reviews ("});
    TapUnder("Who lit the lamp?", "Reply");
    Post("Read on.");

    StartOn("second");
    // Nothing is tapped on the way here: the start itself must have opened the reviews, because of
    // the reply.
    TapUnder("Who lit the lamp?", "View Replies");
    EXPECT_TRUE(phone->Shows("Read on."));

    // The same device starts once more and must land in the menu, as the reply has already been
    // shown.
    StartOn("second");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_FALSE(phone->Shows("Who lit the lamp?"));
}

TEST_F(AccountJourney, WhatAGuestReadTillTheReadersPromptPassesToTheAccount)
{
    const QString episode = "stories/fox/seasons/s1/episodes/e2";
    // Reactions lie under the shared episode and not under the user's path, so signing up has to
    // change their owner instead of moving them.
    const QString block = episode + "/scenes/sc1/blocks/b9/reactions";
    Restart({"zintu://open/story/fox/season/s1/episode/e2"});
    Launch();
    ASSERT_EQ(phone->SceneName(), "ReadingScene");
    // Kept now, because Me() names the new account once the guest has registered.
    const QString guest = Me();
    ReadOn(8);
    phone->Hold("And who's the estate?");
    Walk({"heart"});
    ReadOn(15);
    phone->Wait(1.5);
    ASSERT_TRUE(phone->Shows("Never lose"));

    Register();
    Fill("Full name", {"Ada Lovelace"});
    // Signing up from the prompt returns to the reader, not to the menu.
    EXPECT_EQ(phone->SceneName(), "ReadingScene");
    EXPECT_TRUE(phone->Shows("Episode complete"));
    EXPECT_NE(Me(), guest);
    EXPECT_EQ(Read(Me() + "/" + episode)["progress"], 1);
    const QList<Document> reactions = List(block);
    // Exactly one reaction, now under the new user ID: it was neither lost nor doubled, and the
    // guest's own document is gone.
    ASSERT_EQ(reactions.size(), 1);
    EXPECT_EQ(reactions[0].fields["user_id"], Config::UserID);
    EXPECT_FALSE(Exists(guest));
}

TEST_F(AccountJourney, FromSigningUpToDeletingTheAccount)
{
    const QString creator = "users/sample-creator";
    Launch();
    Register();
    Fill("Full name", {"Ada Lovelace"});
    Walk({"Skip"});
    LetTheMenuLoad();
    // Kept for the check after the deletion, when this user is no longer signed in.
    const QString account = Me();

    Walk({"Profile", "Edit profile", "Bio"});
    phone->Type("Counts many things.");
    Walk({"Save"});
    EXPECT_FALSE(phone->Shows("Save"));
    EXPECT_TRUE(phone->Shows("Counts many things."));

    Walk({"Home", "Skerrow Light", "Isla Marrin", "Follow", "Activity", "Write a comment"});
    Post("More goats, please.");
    EXPECT_THAT(Read(creator)["followers"].toStringList(), Contains(Config::UserID));

    Walk({"Back", "Back", "Settings", "Log out"});
    ASSERT_EQ(phone->SceneName(), "LoginScene");
    LogIn("ada@example.com");
    LetTheMenuLoad();
    Walk({"Profile", "People"});
    EXPECT_TRUE(phone->Shows("Counts many things."));
    Walk({"Following (1)", "Isla Marrin", "Activity"});
    EXPECT_TRUE(phone->Shows("Unfollow"));
    EXPECT_TRUE(phone->Shows("More goats, please."));

    Walk({"Back", "Delete Account", "Yes"});
    ASSERT_EQ(phone->SceneName(), "LoginScene");
    EXPECT_FALSE(Exists(account));
    // The same address worked after the log-out above. Now it must be refused with an alert, and
    // the app stays at the login.
    LogIn("ada@example.com");
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    EXPECT_THAT(Alerts().last().toStdString(), StartsWith("Error"));
}

} // namespace Zintu::Test
