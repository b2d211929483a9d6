/*
 * Walks through the current user's profile and those of others in the menu scene, from their tabs
 * and lists to following and deleting the account. Documents are stored first, then the menu is
 * opened, and `own` or `other` is inspected next to the labels on screen. Many tests hold or
 * reverse the answers of the store, because a profile has to come out right whichever of its reads
 * arrives last.
 */
#include "community/ProfileTest.h"

namespace Zintu::Test {

using testing::ElementsAre;
using testing::IsEmpty;

using ProfileMenuTest = ProfileTest;

TEST_F(ProfileMenuTest, AReaderReachesTheirListsUnderTwoTabs)
{
    Put("users/me", {{"first_name", "Mia"},
                     {"followers", QStringList{"bob", "me", "gone"}},
                     {"following", QStringList{"ann"}},
                     {"following_stories", QStringList{"s1"}}});
    Put("users/me/stories/s1", {{"time", clock.Now()}});
    Put("users/bob",
        {{"first_name", "Bob"}, {"followers", QStringList{"x"}}, {"creator_stories", QStringList{"a", "b"}}});
    OpenProfile();

    EXPECT_THAT(ShownTabs(own->page), ElementsAre(0, 2));
    // Story s1 is both started and followed, so it shows once for either reason.
    EXPECT_EQ(phone->Labels().count("Skerrow"), 2);
    phone->Tap("People");
    // The rows follow the order of the followers: bob, me and "gone", who has no document and
    // still gets a row.
    EXPECT_THAT(phone->Labels().filter("Series"),
                ElementsAre("1 Follower  |  2 Series", "3 Followers  |  0 Series", "No Follower  |  0 Series"));
    phone->Tap("Mia (Me)");
    EXPECT_FALSE(other->isVisible());
    phone->Tap("Following (1)");
    phone->Tap("Ann Lee");
    EXPECT_TRUE(phone->Shows("Unfollow"));
}

TEST_F(ProfileMenuTest, AShelfSaysItHasNothingOnlyOnceItsReadHasAnsweredOrFailed)
{
    const QString nothing = "Stories that you start to read show here.";
    Put("users/me", {{"first_name", "Mia"}});
    faults.Hold(Op::Query, "users/me/stories");
    OpenProfile();
    EXPECT_FALSE(phone->Shows(nothing)) << "Its read is still on its way.";
    faults.Release();
    EXPECT_TRUE(phone->Shows(nothing));

    faults.Fail(Op::Query, "users/me/stories");
    OpenProfile();
    EXPECT_TRUE(phone->Shows(nothing)) << "A read that failed leaves it as one that found nothing.";
}

TEST_F(ProfileMenuTest, ACreatorsListsLoadAlsoWhenTheDocumentComesAfterTheScreen)
{
    Config::UserID = "ann";
    PutComment("users/ann/activity_feeds/a", "bob", "Hello");
    // The screen is up before the user type is known, so a creator's tabs and lists must follow
    // once the document arrives.
    faults.Hold(Op::Get, "users/ann");
    OpenProfile();
    faults.Release();

    EXPECT_THAT(ShownTabs(own->page), ElementsAre(0, 4, 5));
    EXPECT_TRUE(phone->Shows("Skerrow"));
    phone->Tap("Activity (1)");
    EXPECT_TRUE(phone->Shows("Bob   Hello"));
    phone->Tap("Library");
    EXPECT_TRUE(phone->Shows("Followers"));
}

TEST_F(ProfileMenuTest, APushMessageOpensAFeedHoweverLateTheOwnersDocumentIs)
{
    SignIn();
    Config::UserID = "ann";
    Put("users/bob", {{"user_type", "admin"}});
    // ann is the current user and bob is another, so the message is tried with both profiles. The
    // path is set before the menu opens, and the document is held until after the routing, so the
    // feed has to wait for it.
    for (const QString owner : {"ann", "bob"}) {
        PutComment("users/" + owner + "/activity_feeds/a", "me", "For " + owner);
        AppState::deepPath = "ActivityFeed/" + owner;
        faults.Hold(Op::Get, "users/" + owner);
        OpenMenu();
        phone->Wait(3); // The home screen routes the message once its cover has lifted.
        faults.Release();
        EXPECT_TRUE(phone->Shows("Mia   For " + owner)) << owner.toStdString();
    }
}

TEST_F(ProfileMenuTest, WhatTheServerSaysLateIsDrawnInPlaceAndOnlyWhileTheProfileShows)
{
    Put("users/me", {{"first_name", "Mia"}, {"followers", QStringList{"bob"}}});
    OpenProfile();
    phone->Tap("People");
    UserItem* bob = own->page->followersList->usersList.value(0);

    Put("users/me", {{"first_name", "Mina"}, {"followers", QStringList{"ann", "bob"}}});
    Put("users/bob", {{"first_name", "Robert"}});
    AnswerLate();
    EXPECT_TRUE(phone->Shows("Mina"));
    EXPECT_EQ(Config::UserName, "Mina");
    EXPECT_EQ(own->page->tabs->selectedIndex, ProfilePage::PeopleTab);
    // A row for ann is added ahead of bob's, which must remain the same object; building the rows
    // anew would fail here.
    EXPECT_THAT(own->page->followersList->usersList, ElementsAre(testing::_, bob));
    EXPECT_TRUE(phone->Shows("Robert"));

    phone->Tap("Home");
    // Forgets the reads made while the profile was visible, which would otherwise count against
    // the check below.
    faults.ForgetRequests();
    Put("users/me", {{"first_name", "Mina"}, {"bio", "Reads on trains"}});
    AnswerLate();
    EXPECT_THAT(faults.Targets(Op::Get, "users/me"), IsEmpty()) << "Nothing is read for a hidden profile.";
    phone->Tap("Profile");
    phone->Wait(1);
    EXPECT_TRUE(phone->Shows("Reads on trains"));
}

TEST_F(ProfileMenuTest, AGuestFindsTheAccountScreenAndNothingToDelete)
{
    phone->Open("LoginScene"); // As at launch, the one time that it sends a returning guest on.
    phone->Wait(1);
    OpenProfile();
    EXPECT_FALSE(phone->Shows("Delete Account"));
    phone->Tap("Log in");
    phone->Wait(1);
    EXPECT_EQ(phone->SceneName(), "LoginScene");
}

TEST_F(ProfileMenuTest, DeletesTheAccountOnlyWhenConfirmed)
{
    SignIn();
    OpenProfile();
    phone->Tap("Delete Account");
    phone->Tap("No");
    EXPECT_THAT(faults.Requests(Op::DeleteUser), IsEmpty());

    faults.Fail(Op::DeleteUser).Times(1);
    phone->Tap("Delete Account");
    phone->Tap("Yes");
    EXPECT_THAT(Alerts(), testing::Contains("Failed: Unable to delete account"));
    // The failure may come with other dialogs, so they are closed one by one until no OK button is
    // left.
    while (phone->Labels().contains("OK"))
        phone->Tap("OK");
    EXPECT_TRUE(AppState::IsSignedIn());

    phone->Tap("Delete Account");
    phone->Tap("Yes");
    phone->Wait(1);
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    EXPECT_FALSE(AppState::IsSignedIn());
}

using OtherProfileTest = ProfileTest;

TEST_F(OtherProfileTest, KeepsNothingOfThePreviousUser)
{
    Put("users/ann", {{"first_name", "Ann"}, {"bio", "Writes at sea"}, {"user_type", "creator"}});
    Put("users/ann/stories/s1", {{"time", clock.Now()}});
    Put("users/blank");
    OpenMenu();
    other->LoadUserData("ann");
    EXPECT_TRUE(phone->Shows("Writes at sea"));
    EXPECT_THAT(ShownTabs(other->page), ElementsAre(0, 4, 5));
    EXPECT_EQ(other->page->tabs->selectedIndex, 4);

    // Ann's answers arrive after those of the blank user, though they were asked for first, and
    // must change nothing. The blank document has no user type, so the tabs are those of a reader,
    // 0 and 2 in place of 0, 4 and 5.
    faults.Hold(Op::Reads);
    other->LoadUserData("ann");
    other->LoadUserData("blank");
    faults.Release(Faults::Order::Reversed);
    for (const char* label : {"Ann", "Writes at sea", "Follow", "Skerrow"})
        EXPECT_FALSE(phone->Shows(label)) << label;
    EXPECT_THAT(ShownTabs(other->page), ElementsAre(0, 2));
}

TEST_F(OtherProfileTest, FollowsOnceForTwoPressesAndTakesBackAFailure)
{
    OpenMenu();
    other->LoadUserData("ann");
    faults.ForgetRequests();
    faults.Hold(Op::Update);
    phone->Tap("Follow");
    // While the update is held the button reads "wait", and pressing it must send nothing more:
    // ann's document is updated exactly once. Updates of other documents are allowed, hence
    // `Contains`.
    phone->Tap("wait");
    faults.Release();
    EXPECT_THAT(faults.Targets(Op::Update), testing::Contains("users/ann").Times(1));
    EXPECT_TRUE(own->IsFollowingThisUser("ann"));
    EXPECT_EQ(other->page->followersList->count, 1);

    // The button must return to "Unfollow", the state that is still stored, and not stay at
    // "wait".
    faults.Fail(Op::Update);
    phone->Tap("Unfollow");
    EXPECT_THAT(Alerts(), ElementsAre(IsFailure()));
    EXPECT_EQ(other->followButtonText.value(), "Unfollow");
}

TEST_F(OtherProfileTest, WhatTheServerSaysLateIsDrawnOnTheTabThatShows)
{
    OpenMenu();
    other->LoadUserData("ann");
    phone->Tap("Library");

    // Two documents change: ann's brings the new bio, and the current user's turns the button to
    // "Unfollow". The redraw must leave the tab that the reader chose.
    Put("users/ann", {{"first_name", "Ann"}, {"bio", "Back from sea"}, {"user_type", "creator"}});
    Put("users/me", {{"first_name", "Mia"}, {"following", QStringList{"ann"}}});
    AnswerLate();
    EXPECT_TRUE(phone->Shows("Back from sea"));
    EXPECT_TRUE(phone->Shows("Unfollow"));
    EXPECT_EQ(other->page->tabs->selectedIndex, ProfilePage::LibraryTab);
}

TEST_F(OtherProfileTest, OffersACreatorNoFollowOfThemselves)
{
    Put("users/me", {{"first_name", "Mia"}, {"user_type", "creator"}});
    OpenMenu();
    other->LoadUserData("me");
    Settle();
    EXPECT_TRUE(other->page->isCreator);
    EXPECT_FALSE(phone->Shows("Follow"));
    // The button is not shown, so the handler is called directly to prove that it refuses by
    // itself.
    other->OnFollowPress();
    Settle();
    EXPECT_FALSE(Read("users/me").contains("followers"));
}

TEST_F(OtherProfileTest, KnowsTheFollowStateWithoutTheOwnProfileAndRecoversFromAFailedRead)
{
    Put("users/me", {{"following", QStringList{"ann"}}});
    // This scene has no own profile to ask, so the follow state must come from the current user's
    // document. `OpenMenu` does not run here, and `own` and `other` stay null.
    phone->Show("AppScene { OtherUserProfileMenu {} }");
    faults.Fail(Op::Reads);
    phone->Find<OtherUserProfileMenu>()->LoadUserData("ann");
    Settle();
    faults.Clear();
    phone->Tap("Try again");
    phone->Tap("Unfollow");
    EXPECT_TRUE(phone->Shows("Follow"));
    EXPECT_THAT(Read("users/me")["following"].toList(), IsEmpty());
}

} // namespace Zintu::Test
