/*
 * Follows the screen reader's focus through the app: tests press nodes of the accessibility tree,
 * wait for the screen to settle and compare the name of the focused node with the one expected.
 * The parameterised suites cover covers, forms, alerts and sheets, and the chat tests check that
 * each new line is told as it comes. Waits matter throughout, since focus is judged once a screen
 * has come to rest. The last suite builds a small page of its own to compare a press by the screen
 * reader with a tap by a finger.
 */
#include "accounts/AccountsTest.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "support/ChatTest.h"
#include "support/Pictures.h"
#include "support/ScreenReading.h"

#include <QAccessible>

namespace Zintu::Test {

using namespace testing;

namespace {

/// Presses through the tree, then where the screen reader is once the screen has come to rest.
struct FocusCase {
    const char* name;
    QString scene;
    QStringList presses;
    QString focused; // Its name, or how that begins.
};

// GoogleTest finds this overload by the argument's type and prints the case's name in failures,
// where it would otherwise dump the struct's bytes.
void PrintTo(const FocusCase& focusCase, std::ostream* out)
{
    *out << focusCase.name;
}

} // namespace

class FocusAfterAPress : public WithScreenReader<AccountsTest>, public WithParamInterface<FocusCase> {};

TEST_P(FocusAfterAPress, GoesWhereTheReaderLooksNext)
{
    // "MenuScene" stands for a home with a search already made, and "GenrePicker" is no scene of
    // its own but the menu scene opened for a guest without a genre. Other names are opened as
    // they are.
    if (GetParam().scene == "MenuScene") {
        OpenSearchedHome();
    } else if (GetParam().scene == "GenrePicker") {
        Put("users/" + Config::UserID, {{"login_type", "skip"}}); // A guest who has not chosen a genre.
        phone->Open("MenuScene");
    } else {
        phone->Open(GetParam().scene);
    }
    phone->Wait(2);
    for (const QString& name : GetParam().presses) {
        // Each press waits a second, because the next name may belong to a screen that this press
        // brings in.
        PressNode(name);
        phone->Wait(1);
    }
    phone->Wait(2);
    // Compared by its beginning, since a node can say more than its title: the profile's activity
    // entry goes on after the name with the text of the comment.
    EXPECT_THAT(Focused().toStdString(), StartsWith(GetParam().focused.toStdString()));
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAfterAPress,
    Values(
        // Back to what raised the cover.
        FocusCase{"ShareSheet", "MenuScene", {"Rain Check", "Share", "OK"}, "Share"},
        FocusCase{
            "GuestComment", "MenuScene", {"Rain Check", "Reviews (1)", "Write a comment", "Cancel"}, "Write a comment"},
        // Into what a press brings.
        // On its title, past the way back.
        FocusCase{"LogIn", "LoginScene", {"Log in"}, "Welcome back"},
        FocusCase{"SignUp", "LoginScene", {"Sign up with e-mail"}, "Join Zintu"},
        FocusCase{"OlderLogIn", "OlderScene", {"Log in"}, "Welcome back"},
        FocusCase{"OlderSignUp", "OlderScene", {"Sign up with e-mail"}, "Sign up for free"},
        FocusCase{"Reviews", "MenuScene", {"Rain Check", "Reviews (1)"}, "Priya Raman"},
        FocusCase{"Episodes", "MenuScene", {"Rain Check", "Reviews (1)", "Episodes (2)"}, "Season 1"},
        FocusCase{"ReaderMenu", "MenuScene", {"Rain Check", "Start", "Menu"}, "Back"},
        // On its title, before its actions.
        FocusCase{"Welcome", "LoginScene", {}, "Zintu"},
        FocusCase{"GenrePicker", "GenrePicker", {}, "What do you feel like reading?"},
        FocusCase{"Profile", "MenuScene", {"Rain Check", "Odile Ferrant"}, "Odile Ferrant"},
        FocusCase{"ProfileSeries", "MenuScene", {"Rain Check", "Odile Ferrant", "Series"}, "Rain Check"},
        FocusCase{"ProfileActivity",
                  "MenuScene",
                  {"Rain Check", "Odile Ferrant", "Activity (1)"},
                  "Odile Ferrant   Gerald is real"},
        // To what takes the place of the control that went.
        FocusCase{"ClearSearch", "MenuScene", {"Clear"}, "Search"},
        FocusCase{"OlderMenuOpens", "OlderMenuScene", {}, "Zintu"},
        FocusCase{"OlderExplore", "OlderMenuScene", {"Explore"}, "Library"},
        FocusCase{"OlderTop", "OlderMenuScene", {"Top"}, "Top Stories"}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

/// A form of the welcome screen, filled and sent with no finger on the screen, whose alert is then dismissed.
struct FormCase {
    const char* name;
    QString form;
    QStringList typed; // Into its fields from the first on, with Return after each, the last of which sends it.
    QString focused;
};

void PrintTo(const FormCase& formCase, std::ostream* out)
{
    *out << formCase.name;
}

} // namespace

class FocusAfterAFormsAlert : public WithScreenReader<AccountsTest>, public WithParamInterface<FormCase> {};

TEST_P(FocusAfterAFormsAlert, GoesBackToWhatSentIt)
{
    Launch();
    phone->Wait(1);
    PressNode(GetParam().form);
    phone->Wait(2);
    // Looked up in the tree and focused through its accessibility action, because a tap would put
    // a finger on the screen and the test is about a reader who uses none.
    QAccessibleInterface* field = NodeNamed(Tree(), "E-mail");
    ASSERT_TRUE(field && field->actionInterface());
    field->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    for (const QString& text : GetParam().typed) {
        // The number of texts decides where the form is sent from. Two end in "Password" and three
        // in "Confirm password", and that last field is where focus must return.
        phone->Type(text);
        phone->Press(Qt::Key_Return);
    }
    phone->Wait(2);
    // Makes sure the alert is up before its button is pressed. Without it, a form that failed to
    // send would show up as a puzzling focus error at the end.
    ASSERT_THAT(Reachable(), Contains("OK"));
    PressNode("OK");
    phone->Wait(2);
    EXPECT_THAT(Focused().toStdString(), StartsWith(GetParam().focused.toStdString()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusAfterAFormsAlert,
    Values(FormCase{"WrongPassword", "Log in", {"reader@zintu.example", "wrong-password"}, "Password"},
           FormCase{"PasswordMismatch",
                    "Sign up with e-mail",
                    {"ada@example.com", "read-with-zintu", "read-with-another"},
                    "Confirm password"}),
    [](const auto& info) { return std::string(info.param.name); });

using FocusInTheBlockComments = WithScreenReader<ChatTest>;

TEST_F(FocusInTheBlockComments, GoesBackToWriteACommentAfterTheGuestsAlert)
{
    AddLines(4);
    Open();
    Next();
    phone->Wait(1);
    QAccessibleInterface* bubble = NodeNamed(Tree(), "Line 1.");
    ASSERT_TRUE(bubble);
    // The menu is reached by a named action on the bubble, the screen reader's counterpart to
    // holding a finger on it.
    bubble->actionInterface()->doAction("Show block menu");
    phone->Wait(2);
    PressNode("Comment");
    phone->Wait(2);
    PressNode("Write a comment");
    phone->Wait(1);
    // The reader has not signed in, so the press raises an alert. The checks around it show that
    // focus returns to the button pressed and not to the start of the sheet.
    ASSERT_THAT(Said(), Contains("Login required to use this feature"));
    PressNode("OK");
    phone->Wait(2);
    EXPECT_EQ(Focused(), "Write a comment");
}

namespace {

/// How the end panel's comment sheet is left: by a press, after typing into it.
struct SheetCase {
    const char* name;
    QString typed;
    QString press;
};

void PrintTo(const SheetCase& sheetCase, std::ostream* out)
{
    *out << sheetCase.name;
}

} // namespace

class FocusAfterTheCommentSheet : public WithScreenReader<ChatTest>, public WithParamInterface<SheetCase> {};

TEST_P(FocusAfterTheCommentSheet, GoesBackToComment)
{
    AddLines(2);
    Open();
    // With two lines, the first step shows the second line and the next one goes past the end, to
    // the panel that holds "Comment".
    Next(2);
    phone->Wait(1);
    PressNode("Comment");
    phone->Wait(2);
    // Typing goes to whatever has the focus, so the sheet must have put it in the field before the
    // text is sent.
    ASSERT_EQ(Focused(), "Write a comment");
    phone->Type(GetParam().typed);
    PressNode(GetParam().press);
    phone->Wait(2);
    EXPECT_EQ(Focused(), "Comment");
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusAfterTheCommentSheet,
                         Values(SheetCase{"Close", "", "Close"}, SheetCase{"Send", "Loved it", "Send"}),
                         [](const auto& info) { return std::string(info.param.name); });

using FocusOnTheQuestion = WithScreenReader<AccountsTest>;

TEST_F(FocusOnTheQuestion, EachQuestionOfANewAccountOpensOnItBeforeItsWayOnOrBack)
{
    Launch();
    phone->Tap("Sign up with e-mail");
    Fill("E-mail", {"ada@example.com", password, password});
    phone->Wait(1);
    // Pressed through the tree so that no touch moves the focus. Only after this can the question
    // below be heard.
    PressNode("OK"); // The alert that the mail is sent, which lay over the question.
    phone->Wait(2);
    EXPECT_EQ(Focused(), "When were you born?");
    PressNode("Skip");
    phone->Wait(2);
    EXPECT_EQ(Focused(), "What's your name?");
}

using FocusAfterAReview = WithScreenReader<AccountsTest>;

TEST_F(FocusAfterAReview, GoesToTheReviewThatTookThePlaceOfSend)
{
    SignUp();
    // Set before the home is opened, so that the review field is offered to a reader who counts as
    // logged in.
    AppState::IsLoggedIn = true;
    OpenSearchedHome();
    for (const QString name : {"Rain Check", "Reviews (1)", "Write a comment"}) {
        PressNode(name);
        phone->Wait(1);
    }
    phone->Type("Loved it");
    PressNode("Send");
    phone->Wait(2);
    // The review's node also names more than its text, so only the typed words are looked for.
    EXPECT_THAT(Focused().toStdString(), HasSubstr("Loved it"));
}

using FocusBackHome = WithScreenReader<AccountsTest>;

TEST_F(FocusBackHome, StaysOnTheCardThatOpenedTheCoverPageThoughBackHasGone)
{
    OpenSearchedHome();
    PressNode("Rain Check");
    phone->Wait(2);
    PressNode("Back");
    phone->Wait(2);
    // "Back" belonged to the page that closed, so focus can't stay where the last press was and
    // has to return to the card.
    EXPECT_EQ(Focused(), "Rain Check");
}

namespace {

/// The names of the nodes that a screen reader was moved to, in order.
QStringList focusTold;

void HearFocus(QQuickItem* item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    // A move to an item without a node is kept as an empty entry, so the list still has one entry
    // for each move.
    focusTold.append(node ? node->text(QAccessible::Name) : QString());
}

} // namespace

class ChatLinesTold : public WithScreenReader<ChatTest> {
protected:
    /// Presses what the screen reader is on, as a reader who double-taps where they are.
    void PressFocused()
    {
        // Asks for the focused item afresh at each press, as the line that was focused before may
        // have been replaced.
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        ASSERT_TRUE(focused && focused->actionInterface()) << "the screen reader is on nothing";
        focused->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        phone->Wait(1);
    }
};

TEST_F(ChatLinesTold, EachLineIsToldAsItComesWithItsSpeakerAndAPressThereGoesOn)
{
    // Four lines: two by Anna in a row, one by Ben and one without a speaker. The second of Anna's
    // must repeat her name, and the last must be told without any prefix.
    AddScene({{{"character", "Anna"}}, {{"character", "Anna"}}, {{"character", "Ben"}}, {}});
    Open();
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Anna: Line 0.");
    // Each press is made on the line just told, so the loop also shows that a line under focus
    // takes the reader on to the next.
    for (const QString line : {"Anna: Line 1.", "Ben: Line 2.", "Line 3."}) {
        PressFocused();
        EXPECT_EQ(Focused(), line);
    }
    PressNode("Previous");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Ben: Line 2.") << "a step back tells the line it is back on";
}

TEST_F(ChatLinesTold, APictureThatFillsTheScreenIsToldAsOneAndOneInTheConversationIsANode)
{
    AddFile("Assets/red.png", Png(Qt::red));
    AddFile("Assets/clip.mp4", SampleVideo());
    AddScene(
        {{}, {{"inline_image", "red.png"}}, {{"fullscreen_image", "red.png"}}, {{"fullscreen_image", "clip.mp4"}}, {}});
    Open();
    phone->Wait(1);
    PressFocused();
    EXPECT_EQ(Focused(), "Line 1.");
    EXPECT_THAT(Reachable(), Contains("Picture"));
    PressFocused();
    EXPECT_EQ(Focused(), "Picture");
    const QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
    EXPECT_EQ(picture->text(QAccessible::Description), "Press to go on");
    // The line behind a full screen picture must not be reachable, or it would be heard a second
    // time as text.
    EXPECT_THAT(Reachable(), Not(Contains("Line 2."))) << "no bubble of its own";
    PressFocused();
    EXPECT_EQ(Focused(), "Video");
    PressFocused();
    phone->Wait(3);
    EXPECT_EQ(Focused(), "Line 4.") << Reachable().join(", ").toStdString();
}

TEST_F(ChatLinesTold, EveryLineThatQuickDoublePressesBringIsToldInOrder)
{
    // Screens of odd lengths, so that the first of two presses also brings the last line of a screen.
    for (int screen = 0; screen < 6; ++screen)
        AddLines(5);
    Open();
    phone->Wait(1);
    focusTold.clear();
    // Installed just for the presses and taken out again afterwards, so that moves made in later
    // tests don't reach this list.
    Accessibility::Focus::overhear = HearFocus;
    for (int twice = 0; twice < 10; ++twice) {
        QAccessibleInterface* next = NodeNamed(Tree(), "Next");
        ASSERT_TRUE(next);
        // Both presses go to the same node with no wait between them, so the second arrives before
        // the screen can settle from the first.
        next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        next->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        phone->Wait(0.5);
    }
    phone->Wait(2);
    Accessibility::Focus::overhear = nullptr;

    QStringList came;
    for (int line = 1; line < Reader().c; ++line)
        came.append(QString("Line %1.").arg(line));
    // Ten pairs of presses must have brought more than ten lines, so at least one pair brought
    // two. Otherwise the test would not have met the case it is about.
    ASSERT_THAT(came, SizeIs(Gt(10)));
    QStringList told = HeardInOrder(focusTold, came);
    // Merges neighbouring repeats, so a line told twice in a row passes, while a line missing or
    // out of order still makes the lists differ.
    told.erase(std::unique(told.begin(), told.end()), told.end());
    EXPECT_EQ(told, came);
}

} // namespace Zintu::Test

namespace Zintu::Test {

/// A page scrolled so that the button that opens a cover is partly above the screen's top.
class FocusBackFromACover : public WithScreenReader<AppTest>, public WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        // The base class has to be set up first, as the phone used below comes from it.
        WithScreenReader<AppTest>::SetUp();
        screen = phone->Show(R"(Item {
            property alias at: page.contentY
            anchors.fill: parent
            Flickable {
                id: page
                anchors.fill: parent
                contentHeight: 6000
                Pressable { y: 60; height: 200; text: "Open"; onClicked: cover.visible = true }
            }
            Rectangle {
                id: cover
                anchors.fill: parent
                visible: false
                ScreenReader.covers: true
                Pressable { anchors.centerIn: parent; text: "Cancel"; onClicked: cover.visible = false }
            }
        })");
        phone->Wait(0.5);
        // Once the screen reader has gone into the page as it came.
        screen->setProperty("at", 100);
        // The button spans 60 to 260 in the page. Scrolled by 100 it lies from -40 to 160 on the
        // screen: its top 40 are out of sight, and a tap at a height of 100 still hits it.
        phone->Wait(0.25);
    }

    QQuickItem* screen = nullptr;
};

TEST_P(FocusBackFromACover, GoesToWhatOpenedItAndScrollsOnlyForTheScreenReader)
{
    const bool byScreenReader = GetParam();
    if (byScreenReader) {
        PressNode("Open");
        phone->Wait(1);
        PressNode("Cancel");
    } else {
        phone->TapAt({100, 100}); // On the part of "Open" in sight.
        phone->Wait(1);
        phone->Tap("Cancel");
    }
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Open");
    // Both ways must return the focus to "Open", but only the screen reader may move the page. A
    // smaller contentY than 100 means that the hidden top was scrolled back into view.
    if (byScreenReader)
        EXPECT_LT(screen->property("at").toReal(), 100) << "brought into sight";
    else
        EXPECT_EQ(screen->property("at").toReal(), 100) << "the page stays where the finger left it";
}

INSTANTIATE_TEST_SUITE_P(Ways, FocusBackFromACover, Values(false, true),
                         [](const auto& info) { return info.param ? "ByTheScreenReader" : "ByAFinger"; });

} // namespace Zintu::Test
