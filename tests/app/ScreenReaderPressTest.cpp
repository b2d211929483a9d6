/*
 * Operates the app with no touch: finds a control in the accessibility tree, runs its press action
 * and checks what a screen reader then hears. A table of walks goes through the screens, each step
 * starting from where the one before left off. The other tests press at an awkward moment: under
 * an alert or a cover, while a finger is down, twice in a row, or while a panel or guard waits.
 * They wait before the last checks, since a press may be held and made later.
 */
#include "accounts/AccountsTest.h"
#include "support/ChatTest.h"
#include "support/ScreenReading.h"

#include <QAccessible>
#include <QTest>

namespace Zintu::Test {

using namespace testing;

namespace {

/// A control pressed through the tree, and what is heard once it has done what its tap does: a name, a description or
/// a value. One that steps through a story is pressed up to `upTo` times, until that is heard.
struct Step {
    QString press;
    QString thenHeard;
    // Also sets the pace: a step of 1 is given a wait of 1 after its press, a longer one 0.25
    // after each press.
    int upTo = 1;
};

/// A way through screens with no finger on the screen.
struct PressWalk {
    const char* name;
    QString scene;
    QList<Step> steps;
};

void PrintTo(const PressWalk& walk, std::ostream* out)
{
    *out << walk.name;
}

/// Every action of every node in the tree, checked as a screen reader reads them: pressing first, none twice.
void ExpectActionsInOrder(QAccessibleInterface* node)
{
    if (QAccessibleActionInterface* actions = node->actionInterface()) {
        const QStringList names = actions->actionNames();
        const std::string said = node->text(QAccessible::Name).toStdString();
        // The set drops repeats: three names with one of them twice give 3 against 2.
        EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size())
            << said << ": " << names.join(' ').toStdString();
        // A node that offers no press is held to no order.
        if (names.contains(QAccessibleActionInterface::pressAction())) {
            EXPECT_EQ(names.first(), QAccessibleActionInterface::pressAction()) << said;
        }
    }
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            ExpectActionsInOrder(child);
    }
}

} // namespace

class PressedThroughTheTree : public WithScreenReader<AccountsTest>, public WithParamInterface<PressWalk> {};

TEST_P(PressedThroughTheTree, DoesWhatATapDoes)
{
    if (GetParam().scene == "MenuScene") {
        OpenSearchedHome();
    } else {
        if (GetParam().scene == "OlderScene")
            SignUp();
        phone->Open(GetParam().scene);
        phone->Wait(2);
    }
    phone->Wait(1);
    for (const Step& step : GetParam().steps) {
        ExpectActionsInOrder(Tree());
        // Listening comes before each press, so a story walked with Next stops at the first "Read
        // again" instead of pressing on. A text already heard would mean no press at all, so
        // `thenHeard` has to be new to the screen.
        for (int time = 0; time < step.upTo && !Said().contains(step.thenHeard); ++time) {
            PressNode(step.press);
            phone->Wait(step.upTo == 1 ? 1 : 0.25);
        }
        // Stops the walk here, because the next step's control is looked for on the screen this
        // one should have brought.
        ASSERT_THAT(Said(), Contains(step.thenHeard)) << "after " << step.press.toStdString();
    }
}

// Steps are read as a chain: in ProfileEditor, pressing 17, March and 2025 brings 19, May and 2024
// into hearing in turn, and after OK the date is heard as 17 March 2025. The last argument names
// each test after its walk, so walk names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Screens, PressedThroughTheTree,
    Values(PressWalk{"Welcome",
                     "LoginScene",
                     {{"Skip", "Pick a genre, and we'll open a story for you."}, {"Mystery", "Tap to continue"}}},
           PressWalk{"LogIn", "LoginScene", {{"Log in", "Password"}, {"Back", "Skip"}}},
           PressWalk{"SignUp",
                     "LoginScene",
                     {{"Sign up with e-mail", "Confirm password"},
                      {"Create account", "Error: Invalid email address"},
                      {"OK", "Confirm password"},
                      {"Back", "Skip"}}},
           PressWalk{"CoverPage",
                     "MenuScene",
                     {{"Rain Check", "Written by"},
                      {"Like", "3,424 likes"},
                      {"Odile Ferrant", "Follow"},
                      {"Follow", "Unfollow"},
                      {"Back", "Written by"},
                      {"Share", "OK"},
                      {"OK", "Written by"},
                      {"Start", "Tap to continue"}}},
           PressWalk{"CoverPageFollow", "MenuScene", {{"Rain Check", "Written by"}, {"Follow", "Unfollow"}}},
           PressWalk{"Reviews",
                     "MenuScene",
                     {{"Rain Check", "Written by"},
                      {"Reviews (1)", "View replies"},
                      {"View replies", "Hide replies"},
                      {"Write a comment", "Login"},
                      {"Cancel", "Write a comment"},
                      {"Back", "Explore"}}},
           PressWalk{"ProfileEditor",
                     "MenuScene",
                     {{"Profile", "Edit profile"},
                      {"Edit profile", "Date of birth"},
                      {"Date of birth", "January"},
                      {"17", "19"},
                      {"March", "May"},
                      {"2025", "2024"},
                      {"OK", "17 March 2025"},
                      {"Cancel", "Edit profile"}}},
           // A text on a card presses the card.
           PressWalk{"CardCaption", "MenuScene", {{"2 unread", "Written by"}}},
           PressWalk{"TabBar", "MenuScene", {{"Explore", "Home"}, {"Settings", "Text size"}}},
           PressWalk{"ClearSearch", "MenuScene", {{"Clear", "Skerrow Light"}}},
           PressWalk{"OlderChapter",
                     "OlderScene",
                     {{"Chapters", "1. Three Minutes To"},
                      {"1. Three Minutes To", "Sound"},
                      {"Next", "Read again", 40},
                      {"Like", "Thank you!"},
                      {"Read again", "Sound"}}}),
    [](const auto& info) { return std::string(info.param.name); });

/// The first node below `node` whose name ends so, if any.
QAccessibleInterface* NodeEnding(QAccessibleInterface* node, const QString& end)
{
    // Matching the end alone lets a test find the folded description by its marker, without
    // knowing the text before it.
    return NodeWhere(node, [&](const QString& named) { return named.endsWith(end); });
}

class PressedOnTheCoverPage : public WithScreenReader<AccountsTest> {
protected:
    void SetUp() override
    {
        WithScreenReader<AccountsTest>::SetUp();
        OpenSearchedHome();
        PressNode("Rain Check");
        phone->Wait(1);
    }
};

TEST_F(PressedOnTheCoverPage, TheFoldedDescriptionUnfolds)
{
    QAccessibleInterface* folded = NodeEnding(Tree(), "more (+)");
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    // Taken before the press, since the same node is read again afterwards and its name is
    // expected to have grown.
    const QString before = folded->text(QAccessible::Name);
    folded->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    EXPECT_FALSE(NodeEnding(Tree(), "more (+)"));
    EXPECT_GT(folded->text(QAccessible::Name).size(), before.size());
}

TEST_F(PressedOnTheCoverPage, AKeptTabDoesNothingUnderAnAlert)
{
    // Choosing Reviews leaves Episodes the unselected tab, so a press that got through to it would
    // show as a switch.
    PressNode("Reviews (1)");
    // Kept from before the alert, as a screen reader may keep a node it has heard. A fresh lookup
    // under the alert would not test that.
    QAccessibleInterface* episodes = NodeNamed(Tree(), "Episodes (2)");
    ASSERT_TRUE(episodes);
    PressNode("Write a comment");
    phone->Wait(1);
    ASSERT_THAT(Reachable(), Contains("Login")) << "a guest is asked to log in first";

    EXPECT_TRUE(episodes->state().invisible);
    episodes->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    PressNode("Cancel");
    phone->Wait(1);
    EXPECT_FALSE(episodes->state().invisible);
    // Checked after the alert has closed, which covers both a press made at once and one held back
    // until then.
    EXPECT_FALSE(episodes->state().selected) << "the kept tab switched nothing";
    EXPECT_THAT(Reachable(), Contains("View replies"));
}

TEST_F(PressedOnTheCoverPage, WhileAFingerIsDownWaitsForItToLiftAndKeepsItsTap)
{
    QQuickItem* like = phone->Labelled("Like");
    ASSERT_TRUE(like);
    const QPoint onLike = like->mapToScene(QPointF(like->width() / 2, like->height() / 2)).toPoint();
    QTest::mousePress(&phone->Window(), Qt::LeftButton, {}, onLike);
    // Arrives between the finger's press and release. Both have to count in the end: the like,
    // from 3,423 to 3,424, and the follow.
    PressNode("Follow");
    EXPECT_THAT(Said(), Not(Contains("Unfollow"))) << "not while the finger is down";
    QTest::mouseRelease(&phone->Window(), Qt::LeftButton, {}, onLike);
    phone->Wait(1);
    EXPECT_THAT(Said(), Contains("3,424 likes")) << "the finger's tap";
    EXPECT_THAT(Said(), Contains("Unfollow")) << "and then the press";
}

TEST_F(PressedOnTheCoverPage, TwoPressesInARowAreTwoTapsAndNoDoubleClick)
{
    QAccessibleInterface* like = NodeNamed(Tree(), "Like");
    ASSERT_TRUE(like);
    // There is no wait between the two. The first takes the count from 3,423 to 3,424 and the
    // second back to 3,423; if the second were lost or merged into a double click, 3,424 and the
    // checked state would remain.
    like->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    like->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    EXPECT_THAT(Said(), Contains("3,423 likes")) << "liked and taken back";
    EXPECT_FALSE(like->state().checked);
}

/// A cover in the reader, the way a screen reader opens and closes it.
struct ReaderCover {
    const char* name;
    QStringList open;
    QString close;
};

void PrintTo(const ReaderCover& cover, std::ostream* out)
{
    *out << cover.name;
}

class PressedInTheReader : public WithScreenReader<ChatTest> {
protected:
    void SetUp() override
    {
        WithScreenReader<ChatTest>::SetUp();
        AddLines(4);
        Open();
        Next();
        phone->Wait(1);
    }
};

class KeptUnderACover : public PressedInTheReader, public WithParamInterface<ReaderCover> {};

TEST_P(KeptUnderACover, DoesNothingAndSaysItIsNotShowing)
{
    // Looked up while it shows, because the test is about a node kept from before the cover.
    QAccessibleInterface* next = NodeNamed(Tree(), "Next");
    ASSERT_TRUE(next);
    for (const QString& name : GetParam().open)
        PressNode(name);
    phone->Wait(1);
    ASSERT_THAT(Reachable(), Contains(GetParam().close));

    EXPECT_TRUE(next->state().invisible);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Contains(GetParam().close)) << "the story did not step under it";
    EXPECT_THAT(Reachable(), Not(Contains("Line 2.")));

    PressNode(GetParam().close);
    phone->Wait(1);
    EXPECT_FALSE(next->state().invisible);
    EXPECT_THAT(Reachable(), IsSupersetOf({"Line 1.", "Next"}));
}

INSTANTIATE_TEST_SUITE_P(Covers, KeptUnderACover,
                         Values(ReaderCover{"Settings", {"Menu", "Settings"}, "Close settings"},
                                ReaderCover{"About", {"Menu", "About"}, "Close about"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PressedInTheReader, ABubbleOpensItsBlockMenu)
{
    ExpectActionsInOrder(Tree());
    QAccessibleInterface* bubble = NodeNamed(Tree(), "Line 1.");
    ASSERT_TRUE(bubble);
    EXPECT_THAT(bubble->actionInterface()->actionNames(), Contains("Show block menu"));
    bubble->actionInterface()->doAction("Show block menu");
    phone->Wait(2);
    EXPECT_THAT(Reachable(), Contains("Comment"));
    EXPECT_THAT(Reachable(), Not(Contains("Line 2.")));

    PressNode("heart");
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Contains("Pinned ❤️")) << "the reaction is on the bubble, and the menu has gone";
}

namespace {

/// What the end panel heard of a control is, after a press that it held while it settled.
struct HeldPress {
    const char* name;
    QString press;
    // Given the whole tree, so it looks its control up anew each time instead of relying on a node
    // from before the press. It has to be false until the press has been made, as it is asked both
    // before and after the panel settles.
    std::function<bool(QAccessibleInterface*)> done;
};

void PrintTo(const HeldPress& held, std::ostream* out)
{
    *out << held.name;
}

} // namespace

class PressedAsThePanelSettles : public WithScreenReader<ChatTest>, public WithParamInterface<HeldPress> {};

TEST_P(PressedAsThePanelSettles, IsHeldAndMadeOnceItHasSettled)
{
    // Two lines and two steps bring the story to its end, where the panel starts to settle.
    AddLines(2);
    Open();
    Next(2);
    QAccessibleInterface* node = NodeNamed(Tree(), GetParam().press);
    ASSERT_TRUE(node);
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Short enough to fall inside the settling; the later wait of 1 brings the total to 1.1, by
    // which it must be over.
    phone->Wait(0.1);
    EXPECT_FALSE(GetParam().done(Tree())) << "made before the panel had settled";
    phone->Wait(1);
    EXPECT_TRUE(GetParam().done(Tree()));
}

INSTANTIATE_TEST_SUITE_P(EndPanel, PressedAsThePanelSettles,
                         Values(HeldPress{"Share", "Share",
                                          [](QAccessibleInterface* tree) { return NodeNamed(tree, "OK") != nullptr; }},
                                HeldPress{"Like", "Like",
                                          [](QAccessibleInterface* tree) {
                                              const QAccessibleInterface* like = NodeNamed(tree, "Like");
                                              return like && like->state().checked;
                                          }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PressedInTheReader, APressDuringTheCoolDownOfAStepIsMadeAfterIt)
{
    QAccessibleInterface* next = NodeNamed(Tree(), "Next");
    ASSERT_TRUE(next);
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Contains("Line 3.")) << "both presses stepped";
}

} // namespace Zintu::Test

namespace Zintu::Test {

/// A button under a guard that waits, as a panel's does while it settles.
class PressedUnderAGuard : public WithScreenReader<AppTest> {
protected:
    void SetUp() override
    {
        WithScreenReader<AppTest>::SetUp();
        // The guard is declared after the button, so it lies on top and fills the same parent. The
        // aliases open its visibility and its waiting to the tests, and one flag drives both
        // `enabled` and `ScreenReader.waits`, so ending the wait also stops the guard from taking
        // the mouse.
        screen = phone->Show(R"(Item {
            property int presses
            property alias guardShows: guard.visible
            property alias guardWaits: guard.waiting
            anchors.fill: parent
            Pressable { text: "Go"; onClicked: parent.presses++ }
            MouseArea {
                id: guard
                property bool waiting: true
                anchors.fill: parent
                enabled: waiting
                ScreenReader.waits: waiting
            }
        })");
        phone->Wait(0.25);
    }

    QQuickItem* screen = nullptr;
};

TEST_F(PressedUnderAGuard, IsMadeOnceTheWaitIsOverUnlessTheGuardStoppedShowingMeanwhile)
{
    // Both cases run on one screen, so the count and the wait are set back first; otherwise the
    // first case's press would be counted in the second.
    for (const bool hidesMeanwhile : {false, true}) {
        screen->setProperty("presses", 0);
        screen->setProperty("guardWaits", true);
        PressNode("Go");
        EXPECT_EQ(screen->property("presses").toInt(), 0) << "held while the guard waits";
        if (hidesMeanwhile) {
            // Hidden and shown again before the wait ends, so at that moment the guard looks the
            // same in both cases. Only a press dropped because of the hiding gives 0 instead of 1.
            screen->setProperty("guardShows", false);
            phone->Wait(0.25);
            screen->setProperty("guardShows", true);
        }
        screen->setProperty("guardWaits", false);
        phone->Wait(0.25);
        EXPECT_EQ(screen->property("presses").toInt(), hidesMeanwhile ? 0 : 1)
            << "hidden meanwhile: " << hidesMeanwhile;
    }
}

} // namespace Zintu::Test
