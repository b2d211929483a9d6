/*
 * Checks how the reader opens: at which block it starts, what it waits for, what it counts, and
 * what it shows when a story cannot be loaded or is closed to the reader's age. The tests write
 * documents, hold or fail chosen operations, open the reader, and then look at c, the alerts and
 * the scene they end up in. Operations to be held are named before opening and released after it.
 * The age tests share a fixture that sets a minimum age of 16.
 */
#include "config/AppState.h"
#include "config/Config.h"
#include "core/dates/DatePicker.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

namespace Zintu::Test {

using namespace testing;

using ChatOpening = ChatTest;

TEST_F(ChatOpening, OpensWhereTheEpisodeAndTheSavedIndexSay)
{
    AddLines(20);
    // A starting count of 5 reveals 4 blocks, as a number or as text, unless the saved index is
    // further on, as 9 is. Text that is no number, and a count of 20 that covers the whole
    // episode, fall back to 1. Index 19, the last block, starts over, while 70 reveals all 20.
    const struct {
        QVariant startingBlocks;
        int blockIndex;
        int revealed;
    } cases[] = {{{}, 0, 1}, {5, 0, 4}, {"5", 1, 4}, {"soon", 0, 1}, {2, 0, 1},
                 {20, 0, 1}, {5, 9, 9}, {{}, 19, 1}, {{}, 70, 20}};
    for (const auto& [startingBlocks, blockIndex, revealed] : cases) {
        Put(episode, {{"starting_blocks", startingBlocks}});
        Open(blockIndex);
        EXPECT_EQ(Reader().c, revealed) << PrintToString(startingBlocks) << " at " << blockIndex;
        EXPECT_EQ(InSight().last(), revealed - 1);
    }
}

TEST_F(ChatOpening, WaitsForTheEpisodeDocument)
{
    AddLines(20);
    Put(episode, {{"starting_blocks", 5}});
    faults.Hold(Op::Get, episode);
    Open();
    // Nothing is revealed before the document is there, since it decides where to start.
    EXPECT_EQ(Reader().c, 0);

    faults.Release();
    phone->Wait(0.1);
    EXPECT_EQ(Reader().c, 4);
}

TEST_F(ChatOpening, FastForwardsAtItsPaceAndUnnoticed)
{
    AddScene(DocumentList(200, {{"haptic_pattern", "1,0,h"}}));
    faults.Hold(Op::Get, episode);
    Open(150);
    faults.Release();

    phone->Wait(0.5);
    // Half a second reveals about 100 blocks, so 150 take about 0.75 seconds and are done at the
    // next check.
    EXPECT_NEAR(Reader().c, 100, 5);
    phone->Wait(0.5);
    EXPECT_EQ(Reader().c, 150);
    // Of 150 blocks that carry a haptic, only one is felt; those that were rushed past stay
    // silent.
    EXPECT_THAT(RecordedNames("haptics"), SizeIs(1));
    Next();
    EXPECT_THAT(faults.Targets(Op::Add, "*/taps"), IsEmpty());
}

TEST_F(ChatOpening, CountsAViewAndTheStartOfANewStory)
{
    AddLines(3);
    Put("story_categories/mystery", {{"name", "Mystery"}});
    // Progress above 0 means the story was begun earlier, so this opening counts as a view but not
    // as a start.
    AppState::storyProgress = 0.1;
    Open();
    EXPECT_FALSE(Exists(Mine(story)));

    AppState::storyProgress = 0;
    Open();
    EXPECT_TRUE(Exists(Mine(story)));
    EXPECT_EQ(Preferences::Current().GetInt("storystarttale"), 1);
    EXPECT_THAT(Recorded("braze", "Story Start"), SizeIs(1));
    // Both openings count, unlike the start, which is recorded once.
    EXPECT_EQ(Read(story)["views"], 2);
}

TEST_F(ChatOpening, ACommentLinkAlwaysPositionsAndIsFollowedOnce)
{
    AddLines(6);
    AppState::deepPath = "BlockReviews/tale/s/e/b4";
    faults.Hold(Op::Get, episode);
    Open();
    faults.Release();
    phone->Wait(0.1);
    // The link ends in b4, the block with index 4, so five blocks are revealed and its comments
    // are open.
    EXPECT_EQ(Reader().c, 5);
    EXPECT_EQ(Reader().blockActions->blockId.value(), "b4");
    EXPECT_TRUE(phone->Shows("No comments yet"));

    // The first opening used up the link, so this one starts at the first block.
    Open();
    EXPECT_EQ(Reader().c, 1);
}

TEST_F(ChatOpening, WhatCannotBeOpenedSaysWhyAndLeavesAWayBack)
{
    // Opens the reader, expects exactly this one alert, closes it and goes back to the menu. It
    // clears the faults on the way, so they have to be set again before each call.
    const auto expectFailure = [this](const QString& alert) {
        dialogsShown.clear();
        Open();
        EXPECT_THAT(Alerts(), ElementsAre(alert));
        SystemDialogs().Press(0);
        faults.Clear();
        phone->Tap("Back");
        phone->Wait(0.25);
        EXPECT_EQ(phone->SceneName(), "MenuScene") << alert.toStdString();
    };
    expectFailure("Error: No scene found");
    // A scene without blocks counts as no scene.
    AddLines(0);
    expectFailure("Error: No scene found");
    AddLines(2);
    for (const QString& path : {story, episode, QString("*/scenes"), QString("*/blocks")}) {
        faults.Fail(Op::Reads, path);
        expectFailure("Error: Check internet connection");
    }
    // Removals come last, because unlike faults they are not undone between the calls.
    Remove(episode);
    expectFailure("Failed: Missing episode data");
    Remove(story);
    expectFailure("Failed: Missing episode data");
}

TEST_F(ChatOpening, NeedsTheStyleFile)
{
    AddLines(2);
    faults.Fail(Op::Files);
    Open();
    EXPECT_THAT(Alerts(), ElementsAre("Error: Style file is missing"));

    // Offline, a file that cannot be had is more likely not fetched yet than missing.
    dialogsShown.clear();
    SetOnline(false);
    Open();
    EXPECT_THAT(Alerts(), ElementsAre("Error: Check internet connection"));
}

TEST_F(ChatOpening, ASlowLoadCanBeLeft)
{
    AddLines(2);
    faults.Hold(Op::Query, "*/blocks");
    Open();
    EXPECT_FALSE(phone->Shows("Back"));
    phone->Wait(2.5);
    phone->Tap("Back");
    // The answer arrives after the reader was left, and must not disturb the menu.
    faults.Release();
    phone->Wait(0.25);
    EXPECT_EQ(phone->SceneName(), "MenuScene");
}

// Sets the minimum age as text and gives the first block a haptic, so a block that slips past a
// closed gate is felt as well as seen.
class AgeGate : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        Put(story, {{"min_age", "16"}});
        AddScene({DocumentMap{{"haptic_pattern", "1,0,h"}}, {}, {}});
    }

    // Creates an account whose user document has no fields. With no date of birth known, the gate
    // has to ask.
    void SignIn()
    {
        Config::UserID = SignUp().uid;
        AppState::IsLoggedIn = true;
        Put("users/" + Config::UserID);
    }

    // Answers the gate through its picker. The wheel takes an index, so the year is looked up as
    // text in its list; day and month stay as the picker set them.
    void GiveAge(int years)
    {
        Open();
        phone->Tap("Add");
        phone->Find<DatePicker>()->OnYearChange(int(
            phone->Find<DatePicker>()->yearsList.value().indexOf(QString::number(DatePicker::Today().year() - years))));
        phone->Tap("OK");
        phone->Wait(0.25);
    }
};

TEST_F(AgeGate, AGuestSeesAndFeelsNothingAndMayLogInOrGoBack)
{
    for (const auto& [button, scene] : {std::pair{"Back", "MenuScene"}, {"Login", "LoginScene"}}) {
        Open();
        EXPECT_TRUE(phone->Shows("Login required"));
        EXPECT_EQ(Reader().c, 0);
        phone->Tap(button);
        phone->Wait(0.25);
        EXPECT_EQ(phone->SceneName(), scene);
    }
    EXPECT_THAT(RecordedNames("haptics"), IsEmpty());
}

TEST_F(AgeGate, ADateOfBirthIsStoredAndDecides)
{
    SignIn();
    GiveAge(16);
    EXPECT_EQ(Reader().c, 1);
    // Stored as day, month and year without leading zeros. Sixteen years back is 2011, so the
    // current year is 2027, and exactly 16 is old enough.
    EXPECT_EQ(Read("users/" + Config::UserID)["dob"], "15-1-2011");

    // Writes the document anew without a date, so that the gate asks a second time.
    Put("users/" + Config::UserID);
    GiveAge(15);
    EXPECT_THAT(Alerts(), ElementsAre("Age restricted: Sorry, this story is age restricted"));
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    // The date is kept even though it shut the reader out.
    EXPECT_EQ(Read("users/" + Config::UserID)["dob"], "15-1-2012");
}

TEST_F(AgeGate, TheCoverKeepsItsWayBackOutOfSightWhileTheGateAsks)
{
    SignIn();
    // Keeps the load unfinished, so the cover stays up behind the gate.
    faults.Hold(Op::Query, episode + "/scenes");
    Open();
    phone->Wait(3); // The cover offers its own way back after 2.5 s.
    // This one belongs to the gate; a second would be the cover's showing through.
    EXPECT_EQ(phone->Labels().count("Back"), 1);
    phone->Tap("Add");
    EXPECT_EQ(phone->Labels().count("Back"), 0);

    DatePicker& picker = *phone->Find<DatePicker>();
    picker.OnYearChange(int(picker.yearsList.value().indexOf(QString::number(DatePicker::Today().year() - 20))));
    phone->Tap("OK");
    // The gate is satisfied and gone but the load is still held, so this is now the cover's own
    // way back.
    phone->Tap("Back");
    phone->Wait(0.25);
    EXPECT_EQ(phone->SceneName(), "MenuScene");
}

TEST_F(AgeGate, StopsAKnownMinorButNoCreator)
{
    SignIn();
    // Born in 2015, the user is well under 16; only the user type differs between the two
    // openings.
    Put("users/" + Config::UserID, {{"dob", "15-1-2015"}, {"user_type", "creator"}});
    Open();
    EXPECT_EQ(Reader().c, 1);

    Put("users/" + Config::UserID, {{"dob", "15-1-2015"}, {"user_type", "user"}});
    Open();
    EXPECT_EQ(phone->SceneName(), "MenuScene");
}

class AgeGateHeard : public WithScreenReader<AgeGate> {};

TEST_F(AgeGateHeard, KeepsTheYearThatScrollingTheWheelLeftItOn)
{
    SignIn();
    Open();
    phone->Tap("Add");
    phone->Wait(0.5);
    QAccessibleInterface* year = NodeNamed(Tree(), QString::number(DatePicker::Today().year()));
    for (int page = 0; page < 5 && year; ++page) {
        year->actionInterface()->doAction(QAccessibleActionInterface::scrollDownAction());
        phone->Wait(1);
        // Scrolling can move the focus to another year's node, so the node is fetched again after
        // each page. If nothing is focused, the loop ends.
        year = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
    }
    // Stops the test here, as the next line would use a null node.
    ASSERT_TRUE(year);
    const int chosen = year->text(QAccessible::Name).toInt();
    // Makes sure the wheel went back far enough to pass the gate, as the last check expects.
    ASSERT_LE(chosen, DatePicker::Today().year() - 16);
    phone->Tap("OK");
    phone->Wait(0.25);
    EXPECT_EQ(Read("users/" + Config::UserID)["dob"], QString("15-1-%1").arg(chosen));
    EXPECT_EQ(Reader().c, 1);
}

} // namespace Zintu::Test
