/*
 * Opens pages, sheets, dialogs and tabs on the test phone and checks which labels a screen reader
 * can then reach, in what order it meets them, and which one holds its focus. Tables of labels
 * drive the parameterised tests: a row's labels are walked, Reachable() lists what is there to
 * hear, and Focused() names where the reader stands. Several tests first assert that a label is
 * reachable before something covers it, since its absence alone would prove little. Where two
 * places carry the same label, FindAbove() tells them apart by the type of an ancestor.
 */
#include "platform/runtime/accessibility/ScreenReader.h"

#include "accounts/AccountsTest.h"
#include "config/Config.h"
#include "core/dates/DatePicker.h"
#include "core/settings/SettingsMenu.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "discovery/home/HomeExploreMenu.h"
#include "legacy/menus/ChaptersListMenu.h"
#include "platform/runtime/Items.h"
#include "platform/services/Services.h"
#include "reader/chat/ReadingScreen.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

/// A page, sheet or dialog over a screen, the way a reader opens and closes it.
struct Covering {
    // Also the last part of the test's name, through the lambda at the end of each suite, so it
    // must be unique within the suite and hold no spaces or punctuation.
    const char* name;
    // An entry that starts with "!" is a step and no label. MenuCovering compares the whole list
    // with {"!alert"}; ReaderCovering looks for "!hold" or "!end" in the first place and walks
    // what follows it.
    QStringList open;    // Labels to tap; "!alert" raises an alert instead.
    QStringList inFront; // What it brings, and what stays in sight beside it.
    QStringList covered; // What the screen beneath shows, and the screen reader must not reach while this is open.
    // Labels to tap until the first screen is back, so a page over a page needs two.
    // ReaderCovering takes an empty list to mean that there is no way back to check.
    QStringList close;
    QString heardIn = {};   // Where the screen reader goes once it has come in.
    QString heardBack = {}; // And once it has gone.
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Covering. Without it a failure would print the struct's raw bytes.
void PrintTo(const Covering& covering, std::ostream* out)
{
    *out << covering.name;
}

class MenuCovering : public WithScreenReader<SampleTest>, public WithParamInterface<Covering> {
protected:
    // The user's category is stored before the scene opens, so that it is there when the home
    // loads.
    void OpenHome()
    {
        Put("users/" + Config::UserID, {{"categories", "mystery"}});
        phone->Open("MenuScene");
        phone->Wait(5);
    }

    // The wait at the end lets what was opened come in before a test reads the tree or the focus.
    void Open(const QStringList& labels)
    {
        if (labels == QStringList{"!alert"})
            Alert("Error", "No internet connection");
        else
            Walk(labels);
        phone->Wait(1);
    }
};

// The search gives the home a state that could be lost: a home rebuilt from nothing on the way
// back would list its labels again but have an empty search field.
TEST_P(MenuCovering, HidesWhatLiesBeneathUntilItClosesAndThenListsItAsItWas)
{
    OpenHome();
    phone->Tap("Search");
    phone->Type("Rain");
    phone->Press(Qt::Key_Return);
    const QStringList home{"Rain Check", "Clear", "Home", "Explore", "Settings"};
    // An assertion and not an expectation, because the checks for hidden labels below mean
    // something only if these were reachable to begin with.
    ASSERT_THAT(Reachable(), IsSupersetOf(home));
    EXPECT_FALSE(Reachable().join(' ').contains('%')) << "the scene loader has faded out";

    Open(GetParam().open);
    const QStringList open = Reachable();
    EXPECT_THAT(open, IsSupersetOf(GetParam().inFront));
    EXPECT_EQ(Focused(), GetParam().heardIn);
    // The first home label, "Rain Check", is left out because the cover page bears it as its own
    // title. For the CoverPage row that leaves "Clear", "Home", "Explore" and "Settings" to be
    // missing; the Alert row, which shows no such title, adds "Rain Check" through its covered
    // list.
    for (const QString& label : GetParam().covered + home.mid(1))
        EXPECT_THAT(open, Not(Contains(label))) << label.toStdString();
    // What lies under a finger in the middle of the screen, where the home has a card: nothing, or what is in front.
    const QPoint middle =
        phone->Window().mapToGlobal(QPoint(phone->Window().width() / 2, phone->Window().height() / 2));
    // childAt() takes screen coordinates, which is why the middle of the window was mapped to
    // global ones.
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Stage::Current());
    if (const QAccessibleInterface* touched = canvas->childAt(middle.x(), middle.y())) {
        EXPECT_THAT(touched->text(QAccessible::Name).toStdString(), Not(AnyOf("Rain Check", "Library", "2 unread")));
    }

    // For the profile row this is two taps on "Back": the first uncovers the cover page, the
    // second the home.
    Walk(GetParam().close);
    EXPECT_THAT(Reachable(), IsSupersetOf(home));
    // The text typed at the start has to have outlived everything that lay over it.
    EXPECT_EQ(ValueOf(Tree(), "Search"), "Rain");
    EXPECT_EQ(Focused(), GetParam().heardBack);
}

// A row's covered list names what the layer directly beneath shows; the home's own labels are
// added by the test. So the profile row lists two labels of the cover page, and the CoverPage row,
// with just the home beneath it, lists none.
INSTANTIATE_TEST_SUITE_P(
    Pages, MenuCovering,
    Values(Covering{"CoverPage", {"Rain Check"}, {"2. Chance of Showers"}, {}, {"Back"}, "Rain Check", "Rain Check"},
           Covering{"ProfileOverTheCoverPage",
                    {"Rain Check", "Odile Ferrant"},
                    {"Follow"},
                    {"2. Chance of Showers", "Written by"},
                    {"Back", "Back"},
                    "Odile Ferrant", // Whose it is, before what can be done with it.
                    "Rain Check"},
           Covering{"ShareSheetOverTheCoverPage",
                    {"Rain Check", "Share"},
                    {"OK"},
                    {"Written by"},
                    {"OK", "Back"},
                    "Zintu",
                    "Rain Check"},
           // Raised by what was pressed last, the search field.
           Covering{"Alert", {"!alert"}, {"Error", "OK"}, {"Rain Check"}, {"OK"}, "Error", "Search"}),
    [](const auto& info) { return std::string(info.param.name); });

class ReaderCovering : public WithScreenReader<ChatTest>, public WithParamInterface<Covering> {};

// One test body serves panels opened in three ways: by holding a block, by reading past the end,
// and by tapping labels alone.
TEST_P(ReaderCovering, HidesTheEpisodeUntilItCloses)
{
    AddLines(3);
    Open();
    Next();
    const QStringList reading = Reachable();
    ASSERT_THAT(reading, IsSupersetOf({"Line 0.", "Line 1."}));

    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    if (GetParam().open.value(0) == "!hold")
        phone->Hold("Line 1.");
    if (GetParam().open.value(0) == "!end")
        Next(3);
    // Drops the marker if there is one: {"!hold", "Comment"} walks "Comment", {"!end"} walks
    // nothing, and {"Menu", "Settings"} is walked whole.
    Walk(GetParam().open.mid(GetParam().open.value(0).startsWith('!') ? 1 : 0));
    phone->Wait(1);
    const QStringList open = Reachable();
    EXPECT_THAT(open, IsSupersetOf(GetParam().inFront));
    const QStringList beneath = QStringList{"Line 0.", "Previous", "Menu", "Next"} + GetParam().covered;
    for (const QString& label : beneath)
        EXPECT_THAT(open, Not(Contains(label))) << label.toStdString();
    EXPECT_EQ(Focused(), GetParam().heardIn);
    // Nor does a finger exploring the screen find them.
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Stage::Current());
    // Three heights, as a panel may fill just a part of the screen. In a window 800 high the
    // points lie at 160, 400 and 640, halfway across.
    for (const qreal height : {0.2, 0.5, 0.8}) {
        const QPoint point =
            phone->Window().mapToGlobal(QPoint(phone->Window().width() / 2, int(phone->Window().height() * height)));
        // Finding no node at the point passes as well; what must not come up is a label from
        // beneath.
        if (const QAccessibleInterface* touched = canvas->childAt(point.x(), point.y())) {
            EXPECT_THAT(beneath, Not(Contains(touched->text(QAccessible::Name)))) << height;
        }
    }

    if (GetParam().close.isEmpty())
        return; // It leaves the episode.
    Walk(GetParam().close);
    EXPECT_THAT(Reachable(), IsSupersetOf({"Line 0.", "Line 1."}));
    EXPECT_EQ(Focused(), GetParam().heardBack);
}

// EndPanel sets neither close nor heardBack, as the test returns before it would use them. In the
// About row "Settings" counts as in front because it is a button of the bar that stays.
INSTANTIATE_TEST_SUITE_P(
    Panels, ReaderCovering,
    Values(
        Covering{"BlockActions", {"!hold"}, {"Comment"}, {}, {"Close"}, "Close", "Line 1."},
        // Opened from the block's menu, which closes under it.
        Covering{"Comments", {"!hold", "Comment"}, {"Write a comment"}, {}, {"Back"}, "Back", "Line 1."},
        Covering{"EndPanel", {"!end"}, {"Episode complete"}, {"Line 1."}, {}, "Episode complete"},
        // These two lie below the reader's bar, which stays.
        Covering{"Settings",
                 {"Menu", "Settings"},
                 {"Dark mode", "About", "Close settings"},
                 {"Line 1."},
                 {"Close settings"},
                 "Look",
                 "Settings"},
        Covering{
            "About", {"Menu", "About"}, {"Close about", "Settings"}, {"Line 1."}, {"Close about"}, "A Tale", "About"}),
    [](const auto& info) { return std::string(info.param.name); });

class ScreenReaderFocus : public WithScreenReader<SampleTest> {};

// The focus is followed through two layers, the cover page and the share sheet over it, and on the
// way back each has to return it to the control that opened it.
TEST_F(ScreenReaderFocus, FollowsADialogInAndBackToWhatOpenedIt)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    ASSERT_THAT(Reachable(), Contains("Rain Check")); // A screen reader reads the screen before it acts.
    phone->Tap("Rain Check");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Rain Check") << "the cover page's title";

    phone->Tap("Share");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Zintu") << "the share sheet's title";
    phone->Tap("OK");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Share");
    // The name shows where the screen reader is; this shows that the keyboard focus went to the
    // same item.
    EXPECT_TRUE(ScreenReader::Focused()->hasActiveFocus()) << "a control takes the keys along";

    phone->Tap("Back");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Rain Check") << "the story's card";
    // The card and the cover page's title are both called "Rain Check", so the name above would
    // match even if the focus had stayed on the page. The ancestor settles it.
    EXPECT_TRUE(FindAbove<HomeExploreMenu>(ScreenReader::Focused()));
}

TEST_F(ScreenReaderFocus, AnAlertIsHeardByItsTitleAndText)
{
    phone->Open("MenuScene");
    phone->Wait(5);
    // Reads the tree once before the alert, as a screen reader would, and stops the test if the
    // scene gave nothing to read.
    ASSERT_FALSE(Reachable().isEmpty());
    Alert("Error", "No internet connection");
    phone->Wait(1);

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
    // Stops here if nothing holds the focus, since the node is dereferenced next.
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->text(QAccessible::Name), "Error");
    EXPECT_EQ(heard->text(QAccessible::Description), "No internet connection");
}

// Goes from one story's cover page to the author's profile and on to another story. The profile's
// card and the cover page both bear the new title, so the type of the ancestor is checked too.
TEST_F(ScreenReaderFocus, ACoverPageFilledWithAnotherStoryIsHeardByItsTitle)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    ASSERT_THAT(Reachable(), Contains("Rain Check"));
    Walk({"Rain Check", "Odile Ferrant", "What the Fox Lent"});

    EXPECT_EQ(Focused(), "What the Fox Lent");
    EXPECT_TRUE(FindAbove<StoryCoverMenu>(ScreenReader::Focused())) << "not the card on her profile";
}

// ElementsAre is exact in number and order: a fifth name, such as one from the page beneath or the
// message as a node of its own, would fail it.
TEST_F(ScreenReaderFocus, UnderTheAgeGateHearsOnlyItsDialog)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    Walk({"The Tenant Below", "Start"});
    phone->Wait(3);

    // The message is said with the title, and only there.
    EXPECT_THAT(Reachable(), ElementsAre("Zintu", "Login required", "Login", "Back"));
}

TEST_F(ScreenReaderFocus, AFadedCoverLeavesTheTreeAndComesBackWhenItShowsAgain)
{
    // The loading cover is recognised by the percent sign of its progress, the one thing looked
    // for here.
    const auto isLoading = [this] { return Reachable().join(' ').contains('%'); };
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    ASSERT_FALSE(isLoading());

    // Held reads of the episodes keep the loading cover up for as long as the checks need. Without
    // this the episode could be in before the tree is read.
    faults.Hold(Op::Get, "stories/rain-check/seasons/*/episodes/*");
    Walk({"Rain Check", "Start"});
    EXPECT_TRUE(isLoading());
    EXPECT_THAT(Reachable(), Not(Contains("Start")));
    faults.Release();
    phone->Wait(2);
    EXPECT_FALSE(isLoading());
    // The screen reader is in the episode that came in, not on the cover that went.
    ASSERT_TRUE(ScreenReader::Focused());
    EXPECT_TRUE(FindAbove<ReadingScreen>(ScreenReader::Focused())) << Focused().toStdString();
}

class AccountCovering : public WithScreenReader<AccountsTest> {};

// Three layers deep: the profile, its editor, and the date picker over the editor. Each step
// checks that the layer just covered is gone from the tree and that closing brings it back.
TEST_F(AccountCovering, TheProfileEditorAndItsDatePickerHideWhatTheyLieOver)
{
    Launch();
    LogIn();
    phone->Wait(4);
    Walk({"Profile"});
    ASSERT_THAT(Reachable(), IsSupersetOf({"Reading list", "Explore"}));

    Walk({"Edit profile"});
    EXPECT_THAT(Reachable(), Contains("First name"));
    EXPECT_THAT(Reachable(), Not(Contains("Reading list")));
    EXPECT_THAT(Reachable(), Not(Contains("Explore")));

    Walk({"Date of birth"});
    EXPECT_THAT(Reachable(), Contains("OK"));
    EXPECT_THAT(Reachable(), Not(Contains("First name")));
    // The editor's field and the picker's title share this name, so the checks for a DatePicker
    // ancestor, true now and false after "OK", show which of the two has the focus.
    EXPECT_EQ(Focused(), "Date of birth");
    EXPECT_TRUE(FindAbove<DatePicker>(ScreenReader::Focused())) << "the picker's title";
    Walk({"OK"});
    EXPECT_THAT(Reachable(), Contains("First name"));
    EXPECT_EQ(Focused(), "Date of birth");
    EXPECT_FALSE(FindAbove<DatePicker>(ScreenReader::Focused())) << "the field that opened it";

    Walk({"Cancel"});
    EXPECT_THAT(Reachable(), IsSupersetOf({"Reading list", "Explore"}));
}

// The profile tab is checked by the name in focus, the other two by the menu that holds the
// focused item, whichever item that is.
TEST_F(AccountCovering, ATabSwitchTakesTheScreenReaderIntoTheNewTab)
{
    Launch();
    LogIn();
    phone->Wait(4);
    ASSERT_THAT(Reachable(), Contains("Profile"));

    Walk({"Profile"});
    EXPECT_EQ(Focused(), "Robin Achebe") << "whose profile it is, before what can be done with it";
    Walk({"Home"});
    EXPECT_TRUE(FindAbove<HomeExploreMenu>(ScreenReader::Focused())) << Focused().toStdString();
    Walk({"Settings"});
    EXPECT_TRUE(FindAbove<SettingsMenu>(ScreenReader::Focused())) << Focused().toStdString();
}

/// What is on a screen but out of sight: scrolled out of its view, or under a bar.
struct OutOfSight {
    const char* name;
    // Empty to stay on the first screen after logging in.
    QStringList open; // Labels to tap.
    QStringList inSight;
    QStringList outOfSight;
};

void PrintTo(const OutOfSight& screen, std::ostream* out)
{
    *out << screen.name;
}

class HiddenFromSight : public WithScreenReader<AccountsTest>, public WithParamInterface<OutOfSight> {};

// A label counts as hidden when it is missing from the list and when a touch at its place finds
// another node. Both are needed, as the list and the hit test are asked separately.
TEST_P(HiddenFromSight, IsNeitherListedNorFoundByTouch)
{
    Launch();
    LogIn();
    phone->Wait(4);
    Walk(GetParam().open);

    const QStringList names = Reachable();
    EXPECT_THAT(names, IsSupersetOf(GetParam().inSight));
    for (const QString& label : GetParam().outOfSight) {
        EXPECT_THAT(names, Not(Contains(label))) << label.toStdString();
        // A misspelt or removed label would pass the check above unnoticed. This also guards the
        // pointer used below.
        ASSERT_TRUE(phone->Labelled(label)) << "the screen holds it";
        // A finger on what is drawn there finds something else.
        QQuickItem* item = phone->Labelled(label);
        // An item scrolled beyond the window has no point to touch, so only one whose centre is
        // inside goes on. In a window 800 high, a centre at 900 is skipped, while one at 780,
        // perhaps under a bar, is touched.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (!phone->Window().contentItem()->contains(centre))
            continue;
        const QPoint point = phone->Window().mapToGlobal(centre.toPoint());
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Stage::Current());
        if (const QAccessibleInterface* touched = canvas->childAt(point.x(), point.y())) {
            // Compares the items and not their names, so another node with the same label may be
            // found there.
            EXPECT_NE(touched->object(), item) << label.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HiddenFromSight,
    Values(OutOfSight{"BelowTheTabBar", {}, {"My stories", "Home"}, {"Eleven Minutes", "The Tenant Below"}},
           OutOfSight{
               "OutsideTheDateWheel", {"Profile", "Edit profile", "Date of birth"}, {"2027", "OK"}, {"2024", "2022"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountCovering, TheUpdateDialogIsAllThereIsToHear)
{
    Restart({"--platform", "android"});
    // The document belongs to the platform given at the restart, and has to be in place before the
    // launch that reads it. The high number makes the app ask for an update.
    Put("app_version/android", {{"published", 999}});
    Launch();
    phone->Wait(2);

    EXPECT_THAT(Reachable(), ElementsAre("Zintu", "Time for an update", "Update"));
    // The first 24 characters are exactly "A newer version of Zintu"; the rest of the message is
    // left free to change.
    EXPECT_EQ(NodeNamed(Tree(), "Time for an update")->text(QAccessible::Description).left(24),
              "A newer version of Zintu")
        << "the message, with the title";
}

class OlderCovering : public WithScreenReader<SampleTest> {};

// The scene is opened twice: without an account, when the sign-up screen hides the books, and
// again after signing up, when the books are there for the chapter list to cover.
TEST_F(OlderCovering, TheChapterListAndTheAccountScreenHideTheBooks)
{
    phone->Open("OlderScene");
    phone->Wait(3);
    EXPECT_THAT(Reachable(), Contains("Sign up with e-mail"));
    EXPECT_THAT(Reachable(), Not(Contains("Start reading")));

    SignUp();
    phone->Open("OlderScene");
    phone->Wait(3);
    ASSERT_THAT(Reachable(), IsSupersetOf({"Start reading", "Chapters"}));
    Walk({"Chapters"});
    EXPECT_THAT(Reachable(), Not(Contains("Start reading")));
    // Focused() may be null, so it is tested before FindAbove() looks for the list.
    EXPECT_TRUE(ScreenReader::Focused() && FindAbove<Legacy::ChaptersListMenu>(ScreenReader::Focused()))
        << "into the list, once it has faded in";
    Walk({"Back"});
    EXPECT_THAT(Reachable(), IsSupersetOf({"Start reading", "Chapters"}));
    EXPECT_EQ(Focused(), "Chapters");
}

/// A screen whose header is drawn over its content, and the names that are to be heard in this order.
struct HeardOrder {
    const char* name;
    QStringList open; // Labels to tap, from the first screen.
    QStringList heard;
};

void PrintTo(const HeardOrder& screen, std::ostream* out)
{
    *out << screen.name;
}

class HeaderFirst : public WithScreenReader<SampleTest>, public WithParamInterface<HeardOrder> {};

// The first name is cut off before the comparison, so the "Zintu" that the Home row expects has to
// come from the screen itself and not from the window's title.
TEST_P(HeaderFirst, IsHeardBeforeTheContentUnderIt)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    Walk(GetParam().open);

    // After the window's title.
    EXPECT_THAT(HeardInOrder(Reachable().mid(1), GetParam().heard), ElementsAreArray(GetParam().heard))
        << Reachable().join(" | ").toStdString();
}

// Each row starts with names from the header and goes on to the content. In the Profile row
// "Follow" is therefore heard before the name of the person it applies to.
INSTANTIATE_TEST_SUITE_P(
    Screens, HeaderFirst,
    Values(HeardOrder{"Home", {}, {"Zintu", "Search", "Library", "Home", "Settings"}},
           HeardOrder{"CoverPage",
                      {"Rain Check"},
                      {"Back", "Share", "Rain Check", "Written by", "Odile Ferrant", "Episodes (2)"}},
           HeardOrder{"Profile", {"Rain Check", "Odile Ferrant"}, {"Back", "Follow", "Odile Ferrant", "Series"}}),
    [](const auto& info) { return std::string(info.param.name); });

using GenreBarHeard = WithScreenReader<SampleTest>;

TEST_F(GenreBarHeard, AfterTheHeaderAndBeforeTheStoriesItFilters)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    phone->Tap("Search");
    phone->Type("Rain");
    phone->Press(Qt::Key_Return);
    phone->Wait(1);

    // Runs through the screen from top to bottom: the header, the genre bar with one of its
    // genres, the stories with the one that was searched for, and a tab at the end.
    const QStringList heard{"Zintu", "Search", "Genres", "Mystery", "Library", "Rain Check", "Home"};
    EXPECT_THAT(HeardInOrder(Reachable().mid(1), heard), ElementsAreArray(heard))
        << Reachable().join(" | ").toStdString();
}

class WelcomeHeaderFirst : public WithScreenReader<AccountsTest> {};

TEST_F(WelcomeHeaderFirst, TheWordmarkAndSkipAreHeardFirst)
{
    Launch();
    phone->Wait(3);
    ASSERT_THAT(Reachable(), Contains("Skip"));
    // The list is taken whole here, as "Zintu" is not among the names looked for. The next check
    // does look for it and so leaves out the first name, the window's title.
    EXPECT_EQ(HeardInOrder(Reachable(), {"Skip", "Sign up with e-mail"}), QStringList({"Skip", "Sign up with e-mail"}))
        << Reachable().join(" | ").toStdString();

    Walk({"Skip"});
    EXPECT_THAT(HeardInOrder(Reachable().mid(1), {"Zintu", "Skip", "What do you feel like reading?", "Mystery"}),
                ElementsAre("Zintu", "Skip", "What do you feel like reading?", "Mystery"))
        << Reachable().join(" | ").toStdString();
}

} // namespace Zintu::Test
