#include "platform/runtime/ScreenReader.h"

#include "accounts/AccountsTest.h"
#include "config/Config.h"
#include "discovery/home/HomeExploreMenu.h"
#include "platform/runtime/Items.h"
#include "platform/services/Services.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

/// A page, sheet or dialog over a screen, the way a reader opens and closes it.
struct Covering {
    const char* name;
    QStringList open; // Labels to tap; "!alert" raises an alert instead.
    QString inFront;
    QStringList covered; // What the screen beneath shows, and the screen reader must not reach while this is open.
    QStringList close;
};

void PrintTo(const Covering& covering, std::ostream* out)
{
    *out << covering.name;
}

class MenuCovering : public WithScreenReader<SampleTest>, public WithParamInterface<Covering> {
protected:
    void OpenHome()
    {
        Put("users/" + Config::UserID, {{"categories", "mystery"}});
        phone->Open("MenuScene");
        phone->Wait(5);
    }

    void Open(const QStringList& labels)
    {
        if (labels == QStringList{"!alert"})
            Alert("Error", "No internet connection");
        else
            Walk(labels);
        phone->Wait(1);
    }
};

TEST_P(MenuCovering, HidesWhatLiesBeneathUntilItClosesAndThenListsItAsItWas)
{
    OpenHome();
    phone->Tap("Search");
    phone->Type("Rain");
    phone->Press(Qt::Key_Return);
    const QStringList home{"Rain Check", "Clear", "Home", "Explore", "Settings"};
    ASSERT_THAT(Reachable(), IsSupersetOf(home));
    EXPECT_FALSE(Reachable().join(' ').contains('%')) << "the scene loader has faded out";

    Open(GetParam().open);
    const QStringList open = Reachable();
    EXPECT_THAT(open, Contains(GetParam().inFront));
    for (const QString& label : GetParam().covered + home.mid(1))
        EXPECT_THAT(open, Not(Contains(label))) << label.toStdString();
    // What lies under a finger in the middle of the screen, where the home has a card: nothing, or what is in front.
    const QPoint middle =
        phone->Window().mapToGlobal(QPoint(phone->Window().width() / 2, phone->Window().height() / 2));
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&Stage::Current());
    if (const QAccessibleInterface* touched = canvas->childAt(middle.x(), middle.y())) {
        EXPECT_THAT(touched->text(QAccessible::Name).toStdString(), Not(AnyOf("Rain Check", "Library", "2 unread")));
    }

    Walk(GetParam().close);
    EXPECT_THAT(Reachable(), IsSupersetOf(home));
    EXPECT_EQ(ValueOf(Tree(), "Search"), "Rain");
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MenuCovering,
    Values(Covering{"CoverPage", {"Rain Check"}, "2. Chance of Showers", {}, {"Back"}},
           Covering{"ProfileOverTheCoverPage",
                    {"Rain Check", "Odile Ferrant"},
                    "+Follow",
                    {"2. Chance of Showers", "Written by"},
                    {"Back", "Back"}},
           Covering{"ShareSheetOverTheCoverPage", {"Rain Check", "Share"}, "OK", {"Written by"}, {"OK", "Back"}},
           Covering{"Alert", {"!alert"}, "No internet connection", {"Rain Check"}, {"OK"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ReaderCovering : public WithScreenReader<ChatTest>, public WithParamInterface<Covering> {};

TEST_P(ReaderCovering, HidesTheEpisodeUntilItCloses)
{
    AddLines(3);
    Open();
    Next();
    const QStringList reading = Reachable();
    ASSERT_THAT(reading, IsSupersetOf({"Line 0.", "Line 1."}));

    if (GetParam().open.value(0) == "!hold")
        phone->Hold("Line 1.");
    if (GetParam().open.value(0) == "!end")
        Next(3);
    Walk(GetParam().open.mid(GetParam().open.value(0).startsWith('!') ? 1 : 0));
    phone->Wait(1);
    const QStringList open = Reachable();
    EXPECT_THAT(open, Contains(GetParam().inFront));
    EXPECT_THAT(open, Not(Contains("Line 0.")));

    if (GetParam().close.isEmpty())
        return; // It leaves the episode.
    Walk(GetParam().close);
    EXPECT_THAT(Reachable(), IsSupersetOf({"Line 0.", "Line 1."}));
}

INSTANTIATE_TEST_SUITE_P(Panels, ReaderCovering,
                         Values(Covering{"BlockActions", {"!hold"}, "Comment", {}, {"Close"}},
                                Covering{"Comments", {"!hold", "Comment"}, "Write a comment", {}, {"Back"}},
                                Covering{"EndPanel", {"!end"}, "Episode complete", {}, {}},
                                Covering{"Settings", {"Menu", "Settings"}, "Dark mode", {}, {"Close settings"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class ScreenReaderFocus : public WithScreenReader<SampleTest> {};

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
    EXPECT_TRUE(ScreenReader::Focused()->hasActiveFocus()) << "a control takes the keys along";

    phone->Tap("Back");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Rain Check") << "the story's card";
    EXPECT_TRUE(FindAbove<HomeExploreMenu>(ScreenReader::Focused()));
}

TEST_F(ScreenReaderFocus, UnderTheAgeGateHearsOnlyItsDialog)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    Walk({"The Tenant Below", "Start"});
    phone->Wait(3);

    EXPECT_THAT(Reachable(), ElementsAre("Zintu", "Login required", _, "Login", "Back"));
}

TEST_F(ScreenReaderFocus, AFadedCoverLeavesTheTreeAndComesBackWhenItShowsAgain)
{
    const auto isLoading = [this] { return Reachable().join(' ').contains('%'); };
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    ASSERT_FALSE(isLoading());

    faults.Hold(Op::Get, "stories/rain-check/seasons/*/episodes/*");
    Walk({"Rain Check", "Start"});
    EXPECT_TRUE(isLoading());
    EXPECT_THAT(Reachable(), Not(Contains("Start")));
    faults.Release();
    phone->Wait(2);
    EXPECT_FALSE(isLoading());
}

class AccountCovering : public WithScreenReader<AccountsTest> {};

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

    Walk({"17-4-1998"});
    EXPECT_THAT(Reachable(), Contains("OK"));
    EXPECT_THAT(Reachable(), Not(Contains("First name")));
    Walk({"OK"});
    EXPECT_THAT(Reachable(), Contains("First name"));

    Walk({"Cancel"});
    EXPECT_THAT(Reachable(), IsSupersetOf({"Reading list", "Explore"}));
}

TEST_F(AccountCovering, TheUpdateDialogIsAllThereIsToHear)
{
    Restart({"--platform", "android"});
    Put("app_version/android", {{"published", 999}});
    Launch();
    phone->Wait(2);

    EXPECT_THAT(Reachable(), ElementsAre("Zintu", "Time for an update", _, "Update"));
}

class OlderCovering : public WithScreenReader<SampleTest> {};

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
    Walk({"Back"});
    EXPECT_THAT(Reachable(), IsSupersetOf({"Start reading", "Chapters"}));
}

} // namespace Zintu::Test
