/*
 * Checks what a screen reader would say of the app's controls: names, descriptions, roles, states
 * and the places they are told to be. Most tests open a scene with a stored or signed-in user,
 * walk to a screen by its labels, look a node up in the accessibility tree and compare what it
 * tells. Parameterised cases hold the way to the control and the words expected there. Small
 * helpers in between walk the tree for nodes that say too much or nothing, and count change
 * signals so that a state is told once.
 */
#include "accounts/AccountsTest.h"
#include "config/Config.h"
#include "core/dates/DatePicker.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/services/Services.h"
#include "support/ChatTest.h"
#include "support/Pictures.h"
#include "support/ScreenReading.h"

#include <QAccessible>
#include <QSignalSpy>

namespace Zintu::Test {

using namespace testing;

namespace {

/// A form with password fields, the way a reader reaches it.
struct PasswordForm {
    const char* name;
    QString scene;
    QStringList open;
    QStringList fields; // Its password fields, in order.
};

// Lets GoogleTest name the case in a failure in place of printing the struct's bytes.
void PrintTo(const PasswordForm& form, std::ostream* out)
{
    *out << form.name;
}

} // namespace

class PasswordsUnsaid : public WithScreenReader<AccountsTest>, public WithParamInterface<PasswordForm> {};

TEST_P(PasswordsUnsaid, AFieldIsNamedOnceAndGivesOnlyDots)
{
    // Twelve characters, so each field must give twelve dots. The text is unlike any label, so
    // finding it in what is said can only come from a field that leaks it.
    const QString secret = "never-say-me";
    phone->Open(GetParam().scene);
    phone->Wait(1);
    Walk(GetParam().open);
    for (const QString& field : GetParam().fields) {
        phone->Tap(field);
        phone->Type(secret);
    }
    phone->Wait(0.5);

    // Goes over all that is said on the screen, so a secret repeated by a label or a neighbouring
    // node would be caught as well as one in the field itself.
    for (const QString& said : Said())
        EXPECT_THAT(said.toStdString(), Not(HasSubstr(secret.toStdString())));
    for (const QString& field : GetParam().fields) {
        // A visible caption that is also a node of its own would make the name come up twice while
        // moving through the form.
        EXPECT_EQ(Reachable().count(field), 1) << field.toStdString() << ": no labels besides the field's own name";
        QAccessibleInterface* node = NodeNamed(Tree(), field);
        ASSERT_TRUE(node) << field.toStdString();
        EXPECT_EQ(node->role(), QAccessible::EditableText);
        // Role and state let the screen reader announce an editable password. The value and the
        // length must match in number so that the reader can count what was typed without hearing
        // it.
        EXPECT_TRUE(node->state().passwordEdit);
        EXPECT_EQ(node->text(QAccessible::Value), QString(secret.size(), QChar(u'●')));
        ASSERT_TRUE(node->textInterface());
        EXPECT_EQ(node->textInterface()->characterCount(), secret.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PasswordsUnsaid,
    Values(PasswordForm{"LogIn", "LoginScene", {"Log in"}, {"Password"}},
           PasswordForm{"SignUp", "LoginScene", {"Sign up with e-mail"}, {"Password", "Confirm password"}},
           PasswordForm{"OlderLogIn", "OlderScene", {"Log in"}, {"Password"}},
           PasswordForm{"OlderSignUp", "OlderScene", {"Sign up with e-mail"}, {"Password", "Confirm password"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ChatBubbles : public WithScreenReader<ChatTest> {};

TEST_F(ChatBubbles, AreHeardAsOneWithTheirSpeakerAlsoWhereARunGoesOn)
{
    // The second line continues Anna's run, and the last has no speaker. Three steps after opening
    // bring all four into the conversation.
    AddScene({{{"character", "Anna"}}, {{"character", "Anna"}}, {{"character", "Ben"}}, {}});
    Open();
    Next(3);

    const QStringList names{"Anna: Line 0.", "Anna: Line 1.", "Ben: Line 2.", "Line 3."};
    EXPECT_THAT(Reachable(), Not(Contains("Anna"))) << "the name shown in the bubble is heard with the line";
    // Each bubble is expected once and in story order, with the speaker and the line in a single
    // name.
    EXPECT_THAT(HeardInOrder(Reachable(), names), ElementsAreArray(names));
}

using ReaderNodes = WithScreenReader<ChatTest>;

/// Where a node is told to lie, in the window's pixels: Qt gives its corner in pixels and its size in the canvas's
/// units.
QRectF ToldBox(const QAccessibleInterface* node, const QQuickWindow& window)
{
    const QRect told = node->rect();
    const QQuickItem* canvas = window.contentItem()->childItems().value(0);
    // Window pixels per canvas unit. A canvas 400 wide that is drawn 800 wide gives 2, so a node
    // told as 50 wide is 100 pixels wide. Without a canvas the size is taken as it is.
    const qreal scale = canvas ? Accessibility::SceneRect(canvas).width() / canvas->width() : 1;
    return {QPointF(window.mapFromGlobal(told.topLeft())), QSizeF(told.size()) * scale};
}

TEST_F(ReaderNodes, AreToldWhereTheyAreDrawnTurnedOrNarrowerThanTheirItems)
{
    AddLines(2);
    Open();
    const QRectF window(QPointF(), phone->Window().size());

    // The progress bar is a row of segments turned to run down the right edge.
    const QRectF progress = ToldBox(NodeNamed(Tree(), "Progress"), phone->Window());
    // A bar told by its unturned box would be wide and low. Being more than twenty times as high
    // as it is wide shows that the rotation was taken into account.
    EXPECT_GT(progress.height(), 20 * progress.width());
    EXPECT_GE(progress.right(), window.right() - 10);

    // A short line is laid out in the room of the longest, and is told within its bubble.
    QAccessibleInterface* line = NodeNamed(Tree(), "Line 0.");
    ASSERT_TRUE(line);
    // The node belongs to the text item, whose parent is the bubble. The bubble's box is widened
    // by two pixels on each side to allow for rounding to whole pixels.
    const auto* text = qobject_cast<QQuickItem*>(line->object());
    const QRectF bubble = Accessibility::SceneRect(text->parentItem()).adjusted(-2, -2, 2, 2);
    const QRectF told = ToldBox(line, phone->Window());
    EXPECT_TRUE(bubble.contains(told)) << "told at " << told.x() << "," << told.y() << " " << told.width() << "x"
                                       << told.height();
}

TEST_F(ReaderNodes, OnlyTheEndPanelsLikeIsAToggle)
{
    AddLines(1);
    Open();
    // One line is shown on opening, so this step goes past the end and brings the panel with
    // "Like" and "Comment".
    Next();
    phone->Wait(1);
    const auto state = [this](const QString& name) {
        const QAccessibleInterface* node = NodeNamed(Tree(), name);
        // A missing node gives unchecked-able yet checked, a pair that none of the expectations
        // below asks for, so it fails the test without being dereferenced.
        return node ? std::pair<bool, bool>(node->state().checkable, node->state().checked) : std::pair(false, true);
    };
    EXPECT_EQ(state("Like"), std::pair(true, false));
    EXPECT_EQ(state("Comment"), std::pair(false, false));
    PressNode("Like");
    phone->Wait(0.5);
    // The node is looked up again for each question, so the answer is the state after the press
    // and not one remembered from before.
    EXPECT_EQ(state("Like"), std::pair(true, true));
}

/// The names of the nodes below `node` that say they are checked but are no toggle.
QStringList CheckedButNoToggle(QAccessibleInterface* node)
{
    QStringList found;
    // The node itself is judged before its children, so the root counts too. Names of offenders
    // are gathered through the whole tree, and a failure lists them all at once.
    if (node->state().checked && !node->state().checkable)
        found.append(node->text(QAccessible::Name));
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            found += CheckedButNoToggle(child);
    }
    return found;
}

class StrayChecks : public WithScreenReader<SampleTest>, public WithParamInterface<const char*> {};

TEST_P(StrayChecks, NoNodeSaysItIsCheckedThatIsNoToggle)
{
    // A stored genre keeps the genre picker away, so that the menu scene opens on its home.
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open(GetParam());
    // Gives the scene time to load its content, as an empty screen would pass this check without
    // testing anything.
    phone->Wait(5);
    EXPECT_THAT(CheckedButNoToggle(Tree()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, StrayChecks, Values("MenuScene", "OlderScene"));

class WelcomeTeaser : public WithScreenReader<AccountsTest> {};

TEST_F(WelcomeTeaser, SaysWhoSendsEachMessage)
{
    Launch();
    phone->Wait(3);

    // The drawn teaser tells the two sides apart by placement alone, so each name has to carry its
    // sender, the one still typing included.
    const QStringList messages{"M: Thanks for leaving the porch light on.", "You: I'm not home yet.",
                               "M: Then who just waved from your window?", "You: typing"};
    EXPECT_THAT(HeardInOrder(Reachable(), messages), ElementsAreArray(messages));
}

/// The texts in the tree that a screen reader would reach and find nothing to say of.
QStringList UnnamedTexts(QAccessibleInterface* node, const QString& path = {})
{
    // Each step down adds the child's index to the path, so "/0/3" is the fourth child of the
    // root's first. An unnamed text has nothing else to be recognised by in a failure.
    QStringList unnamed;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        // A child without an interface is passed over, and the search goes on with its siblings.
        if (!child)
            continue;
        const QString where = path + '/' + QString::number(index);
        if (child->role() == QAccessible::StaticText && child->text(QAccessible::Name).isEmpty())
            unnamed.append(where);
        // Goes below every child, whether or not the child itself was listed, as an unnamed text
        // can sit beneath one that is named.
        unnamed += UnnamedTexts(child, where);
    }
    return unnamed;
}

class EmptyNodes : public WithScreenReader<AccountsTest>, public WithParamInterface<const char*> {};

TEST_P(EmptyNodes, AreNotListedUnderATopBarThatHasNoTitle)
{
    phone->Open("LoginScene");
    phone->Wait(1);
    Walk({GetParam()});
    // Shows that the form is open, with its bar, before the tree is searched. The check that
    // follows would also hold on a screen that had not opened.
    ASSERT_THAT(Reachable(), Contains("Back"));
    EXPECT_THAT(UnnamedTexts(Tree()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Forms, EmptyNodes, Values("Sign up with e-mail", "Log in"),
                         [](const auto& info) { return std::string(info.param[0] == 'S' ? "SignUp" : "LogIn"); });

/// The older reader on a chapter with a character who has a picture, one without, and one whom the story hides.
class OlderReaderHeard : public WithScreenReader<AppTest> {
protected:
    void SetUp() override
    {
        // The device and phone must exist before the book is put in place, and the book before the
        // scene is opened that lists it.
        WithScreenReader<AppTest>::SetUp();
        const QString book = "Live/Books/01 Night & Day/";
        PutFile(book + "Description.txt", "About it");
        PutFile(book + "Avatars/Ann.png", Png(Qt::red, {20, 20}));
        PutFile(book + "01 One/text.txt", "T\nE\n\n@Ann: alpha\n@Wren: beta\n@???: gamma\ndelta");
        SignUp();
        phone->Open("OlderScene");
        phone->Wait(1);
        phone->Tap("Start reading");
        phone->Wait(1);
    }
};

TEST_F(OlderReaderHeard, EachSpeakerBeforeTheLineAndStepsWithoutATap)
{
    const QStringList lines{"Ann: alpha", "Wren: beta", "gamma", "delta"};
    // The chapter opens with its first two lines already shown, which is why two presses of "Next"
    // are enough to bring the other two.
    ASSERT_THAT(HeardInOrder(Reachable(), lines), ElementsAre("Ann: alpha", "Wren: beta"));
    EXPECT_THAT(Reachable(), IsSupersetOf({"Menu", "Previous", "Next"}));

    PressNode("Next");
    PressNode("Next");
    EXPECT_THAT(HeardInOrder(Reachable(), lines), ElementsAreArray(lines)) << "the hidden speaker is not said";
    // Wren has no picture and is drawn with an initial. That letter must not become a node beside
    // the line that already says her name.
    EXPECT_THAT(Reachable(), Not(Contains("W"))) << "the initial on the avatar";

    // One step back takes away just the newest line and leaves the three before it.
    PressNode("Previous");
    EXPECT_THAT(HeardInOrder(Reachable(), lines), ElementsAre("Ann: alpha", "Wren: beta", "gamma"));
}

TEST_F(OlderReaderHeard, SaysWhetherTheSoundIsOn)
{
    PressNode("Menu");
    QAccessibleInterface* sound = NodeNamed(Tree(), "Sound");
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->state().checkable);
    EXPECT_TRUE(sound->state().checked);
    phone->Tap("Sound");
    // Tapped by its label but asked through the tree, so what the control draws and what it tells
    // are held to the same state.
    EXPECT_FALSE(NodeNamed(Tree(), "Sound")->state().checked);
}

/// A row of tabs, the way a reader reaches it.
struct TabRow {
    const char* name;
    QString scene;
    QStringList open;
    QString chosen; // Chosen as it opens.
    QString other;
};

void PrintTo(const TabRow& row, std::ostream* out)
{
    *out << row.name;
}

class ChosenTab : public WithScreenReader<SampleTest>, public WithParamInterface<TabRow> {};

TEST_P(ChosenTab, SaysWhichTabIsChosenAndMovesThatWhenAnotherIsPressed)
{
    // With a genre on the user document the menu opens on its home, where the tabs and cards named
    // in the cases can be found.
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open(GetParam().scene);
    phone->Wait(5);
    Walk(GetParam().open);
    const auto chosen = [this](const QString& name) {
        QAccessibleInterface* tab = NodeNamed(Tree(), name);
        // The role is checked on each lookup. A node that is missing or is no tab fails here, so a
        // plain false returned below can't pass for a tab that is not chosen.
        EXPECT_TRUE(tab && tab->role() == QAccessible::PageTab) << name.toStdString();
        return tab && tab->state().selectable && tab->state().selected;
    };
    EXPECT_TRUE(chosen(GetParam().chosen));
    EXPECT_FALSE(chosen(GetParam().other));

    // Pressing one tab must also take the choice from the other, so both are asked again: two
    // selected tabs would be as wrong as none.
    PressNode(GetParam().other);
    phone->Wait(1);
    EXPECT_TRUE(chosen(GetParam().other));
    EXPECT_FALSE(chosen(GetParam().chosen));
}

// The labels with a number, such as "Episodes (2)", take their count from the sample stories, so a
// change to those has to be followed here.
INSTANTIATE_TEST_SUITE_P(Rows, ChosenTab,
                         Values(TabRow{"TabBar", "MenuScene", {}, "Home", "Explore"},
                                TabRow{"CoverPage", "MenuScene", {"Rain Check"}, "Episodes (2)", "Reviews (1)"},
                                TabRow{
                                    "Profile", "MenuScene", {"Rain Check", "Odile Ferrant"}, "Series", "Activity (1)"},
                                TabRow{"OlderMenu", "OlderMenuScene", {}, "Home", "Explore"}),
                         [](const auto& info) { return std::string(info.param.name); });

class ReaderValues : public WithScreenReader<ChatTest> {};

TEST_F(ReaderValues, TheProgressBarAndTheSlidersSayHowFarAlongTheyAre)
{
    AddLines(4);
    Open();
    // Opening shows the first line and these steps bring two more, which makes three of the four.
    Next(2);
    phone->Wait(1);
    QAccessibleInterface* progress = NodeNamed(Tree(), "Progress");
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->role(), QAccessible::ProgressBar);
    EXPECT_EQ(progress->text(QAccessible::Description), "75%") << "three of four lines";

    Walk({"Menu", "Settings"});
    QAccessibleInterface* slider = NodeNamed(Tree(), "Volume");
    ASSERT_TRUE(slider && slider->valueInterface());
    // Only the order of minimum, current and maximum is fixed. The test holds for whatever volume
    // is stored, while a slider with an empty range fails.
    const QAccessibleValueInterface* range = slider->valueInterface();
    EXPECT_LT(range->minimumValue().toDouble(), range->maximumValue().toDouble());
    EXPECT_GE(range->currentValue().toDouble(), range->minimumValue().toDouble());
    EXPECT_LE(range->currentValue().toDouble(), range->maximumValue().toDouble());
}

TEST_F(ReaderValues, AReactionSaysWhatItDoes)
{
    AddLines(2);
    Open();
    Next();
    // Holding the line opens the menu with the reactions, whose names are single words that need a
    // description to be understood.
    phone->Hold("Line 1.");
    phone->Wait(1);
    for (const QString reaction : {"heart", "like", "dislike", "laugh", "nice"}) {
        QAccessibleInterface* toggle = NodeNamed(Tree(), reaction);
        ASSERT_TRUE(toggle) << reaction.toStdString();
        EXPECT_EQ(toggle->text(QAccessible::Description), "React with " + reaction);
    }
}

/// A node whose name says less than a listener needs, the way a reader reaches it.
struct SpokenNode {
    const char* name;
    QStringList open; // Labels to tap, after signing in.
    QString node;
    QString description;     // Said after its name.
    QStringList unsaid = {}; // What is drawn, but not to be heard as a name.
};

void PrintTo(const SpokenNode& node, std::ostream* out)
{
    *out << node.name;
}

class SpokenNames : public WithScreenReader<AccountsTest>, public WithParamInterface<SpokenNode> {};

TEST_P(SpokenNames, SayWhatTheyAreAndWhatIsChosen)
{
    // The cases lead through the profile and the review forms, so they begin with a reader who has
    // logged in and a home that had time to load.
    Launch();
    LogIn();
    phone->Wait(4);
    Walk(GetParam().open);

    QAccessibleInterface* node = NodeNamed(Tree(), GetParam().node);
    // Stops before the node is used below, and lists what could be reached, which tells a renamed
    // control from a screen that did not open.
    ASSERT_TRUE(node) << Reachable().join(" | ").toStdString();
    EXPECT_EQ(node->text(QAccessible::Description), GetParam().description);
    // What is drawn for the eye would be heard a second time if it were a node too. The field says
    // "17 April 1998", so the drawn "17-4-1998" must not be reachable.
    for (const QString& unsaid : GetParam().unsaid)
        EXPECT_THAT(Reachable(), Not(Contains(unsaid))) << unsaid.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, SpokenNames,
    Values(SpokenNode{"DateOfBirth", {"Profile", "Edit profile"}, "Date of birth", "17 April 1998", {"17-4-1998"}},
           // A field is named for what it writes.
           SpokenNode{"ReviewField", {"Rain Check", "Reviews (1)", "Write a comment"}, "Write a review", ""},
           SpokenNode{"ReplyField",
                      {"Rain Check", "Reviews (1)", "Reply"},
                      "Reply to Priya Raman",
                      "",
                      {"Replying to Priya Raman"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpokenNames, TheDatePickerSaysEachColumnAndWhatIsChosenInIt)
{
    Launch();
    LogIn();
    phone->Wait(4);
    Walk({"Profile", "Edit profile", "Date of birth"});

    // It opens on today.
    const QDate today = DatePicker::Today();
    // Neighbours come from date arithmetic so that they exist at the end of a month or a year. On
    // 31 December 2024 the other day is 1, the other month is January and the other year is 2023.
    const QDate tomorrow = today.addDays(1);
    const std::array<std::tuple<QString, QString, QString>, 3> columns{{
        {QString::number(today.day()), QString::number(tomorrow.day()), "Day"},
        {QLocale().standaloneMonthName(today.month()), QLocale().standaloneMonthName(today.addMonths(1).month()),
         "Month"},
        {QString::number(today.year()), QString::number(today.year() - 1), "Year"},
    }};
    for (const auto& [chosen, other, column] : columns) {
        // Asks about the chosen row and an unchosen one in each column. Both must name their
        // column, as a bare number doesn't say whether it is a day or a year.
        for (const auto& [name, isChosen] : {std::pair{chosen, true}, std::pair{other, false}}) {
            QAccessibleInterface* option = NodeNamed(Tree(), name);
            ASSERT_TRUE(option) << name.toStdString();
            EXPECT_EQ(option->text(QAccessible::Description), column) << name.toStdString();
            EXPECT_TRUE(option->state().selectable) << name.toStdString();
            EXPECT_EQ(option->state().selected, isChosen) << name.toStdString();
        }
    }
}

/// Where a date of birth is asked for, the way a reader reaches it.
struct DateForm {
    const char* name;
    bool signsUp; // Otherwise it is the profile editor of a reader who has signed in.
};

void PrintTo(const DateForm& form, std::ostream* out)
{
    *out << form.name;
}

class ChosenDate : public WithScreenReader<AccountsTest>, public WithParamInterface<DateForm> {
protected:
    void OpenPicker()
    {
        Launch();
        // Two ways to the same picker: the question asked of a new account, or the profile editor
        // of an existing one. Both suites below therefore hold for each place that asks.
        if (GetParam().signsUp) {
            phone->Tap("Sign up with e-mail");
            Fill("E-mail", {"ada@example.com", password, password});
            // The alert raised by signing up lies over the question and has to go before the date
            // field can be reached.
            DismissAlerts();
        } else {
            LogIn();
            phone->Wait(4);
            Walk({"Profile", "Edit profile"});
        }
        Walk({"Date of birth"});
    }

    /// What the field says once OK has kept the date that the wheels show, in the year given.
    void ExpectKept(int year)
    {
        const QDate today = DatePicker::Today();
        Walk({"OK"});
        // Day and month stay as today, but the day is cut to the month's length in the chosen
        // year. From 29 February 2024, choosing 2022 gives 28 February.
        const QDate chosen(year, today.month(), std::min(today.day(), QDate(year, today.month(), 1).daysInMonth()));
        QAccessibleInterface* field = NodeNamed(Tree(), "Date of birth");
        ASSERT_TRUE(field);
        // Formatted in English by an explicit locale, so the expected words don't follow the
        // language of the machine that runs the test.
        EXPECT_EQ(field->text(QAccessible::Description), QLocale(QLocale::English).toString(chosen, "d MMMM yyyy"));
    }
};

TEST_P(ChosenDate, TheArrowKeysChooseWhatOkCommitsAndTheFieldSays)
{
    OpenPicker();

    const QDate today = DatePicker::Today();
    const QString year = QString::number(today.year() - 2);
    // Where a screen reader moved to takes the keys.
    QQuickItem* column = phone->Labelled(QString::number(today.year()));
    ASSERT_TRUE(column);
    // Moves the keyboard focus without a touch, so the arrow keys below reach this column.
    column->forceActiveFocus();
    phone->Press(Qt::Key_Down);
    phone->Press(Qt::Key_Down);
    phone->Wait(1);
    QAccessibleInterface* shown = NodeNamed(Tree(), year);
    ASSERT_TRUE(shown);
    // Two presses down mean two years earlier. The node of that year is asked first, and the form
    // afterwards, so the wheel and the stored date must agree.
    EXPECT_TRUE(shown->state().selected) << "the year the column rests on is the one chosen";
    ExpectKept(today.year() - 2);
}

TEST_P(ChosenDate, AScrollOrAnArrowTurnsTheWheelToTheYearItPicksWhereTheScreenReaderGoes)
{
    OpenPicker();
    const int thisYear = DatePicker::Today().year();
    // The year the screen reader is on, which its wheel is to show chosen in its middle, with no row cut off.
    const auto expectOnChosenYear = [this](int year) {
        // An assertion inside a lambda leaves just the lambda. It protects the lines below it from
        // a focus that is elsewhere, while the test itself goes on.
        ASSERT_EQ(Focused(), QString::number(year));
        const QAccessibleInterface* node = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        EXPECT_TRUE(node->state().selected);
        // The wheel is taken as the second parent up from the focused row, so another item put
        // between them would change what is measured here.
        const QQuickItem* wheel = ScreenReader::Focused()->parentItem()->parentItem();
        const QRectF shows = Accessibility::SceneRect(wheel);
        // The middle of the row must lie within one pixel of the middle of the wheel, which shows
        // that the wheel came to rest there.
        EXPECT_NEAR(Accessibility::SceneRect(ScreenReader::Focused()).center().y(), shows.center().y(), 1);
        for (int index = 0; index < Tree()->childCount(); ++index) {
            const QAccessibleInterface* row = Tree()->child(index);
            const auto* item = row ? qobject_cast<QQuickItem*>(row->object()) : nullptr;
            // Rows of the day and month columns share the tree, so their description picks out the
            // years. Each of those must lie fully inside the wheel, give or take a pixel.
            if (item && row->text(QAccessible::Description) == "Year") {
                EXPECT_TRUE(shows.adjusted(-1, -1, 1, 1).contains(Accessibility::SceneRect(item)))
                    << row->text(QAccessible::Name).toStdString() << " is cut off";
            }
        }
    };

    QAccessibleInterface* year = NodeNamed(Tree(), QString::number(thisYear));
    ASSERT_TRUE(year);
    // Scrolling down goes to earlier years by a page, while an arrow key goes by a single one.
    year->actionInterface()->doAction(QAccessibleActionInterface::scrollDownAction());
    phone->Wait(1);
    const int paged = Focused().toInt();
    // The size of a page is left open, at three years or more, and the steps after it build on the
    // year found. In 2024 a page of three gives 2021.
    EXPECT_LE(paged, thisYear - 3) << "by the rows that show";
    expectOnChosenYear(paged);

    // The focus has moved to another row, so the next scroll is asked of that row and not of the
    // one the test began with.
    QAccessible::queryAccessibleInterface(ScreenReader::Focused())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::scrollDownAction());
    phone->Wait(1);
    // A second page must be as long as the first: from 2024 by way of 2021, 2 * 2021 - 2024 is
    // 2018.
    expectOnChosenYear(2 * paged - thisYear);

    phone->Press(Qt::Key_Up);
    phone->Wait(1);
    // Up goes one year later, which makes 2019 in the same example, and OK must then store that
    // year.
    expectOnChosenYear(2 * paged - thisYear + 1);
    ExpectKept(2 * paged - thisYear + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, ChosenDate, Values(DateForm{"ProfileEditor", false}, DateForm{"SignUp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A node that draws an on or off, the way a reader reaches it, and what it is to say.
struct DrawnState {
    const char* name;
    QString scene;
    QStringList open;    // Labels to tap, after signing up.
    QStringList pressed; // Then to press through the tree.
    QString node;
    QAccessible::Role role; // A toggle is a check box, as Qt Quick says of a checkable button.
    bool toggles;           // Checkable, and checked while on; otherwise selectable, and selected.
    bool isOn;
    QString press = {}; // What then turns it the other way, if anything.
};

void PrintTo(const DrawnState& state, std::ostream* out)
{
    *out << state.name;
}

/// The first node below `node` of that name and role, if any.
QAccessibleInterface* NodeOfRole(QAccessibleInterface* node, const QString& name, QAccessible::Role role)
{
    // Compares name and role together, as a label and the control it belongs to can share a name.
    // The node itself comes before its children, and the first match ends the search.
    if (node->text(QAccessible::Name) == name && node->role() == role)
        return node;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (QAccessibleInterface* found = child ? NodeOfRole(child, name, role) : nullptr)
            return found;
    }
    return nullptr;
}

/// What a screen reader is told of `node` being on or chosen, for each change, as Qt Quick keeps it.
std::unique_ptr<QSignalSpy> StateChanges(QAccessibleInterface* node, bool toggles)
{
    // The attached object is a child of the item and belongs to a private Qt class. It is
    // therefore found by its class name, and its signal is given in text form, which needs no
    // header.
    for (QObject* child : node->object()->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return std::make_unique<QSignalSpy>(child,
                                                toggles ? SIGNAL(checkedChanged(bool)) : SIGNAL(selectedChanged(bool)));
    }
    // An item without the attached object yields no spy, and callers must check for that before
    // counting.
    return nullptr;
}

class StatesSaid : public WithScreenReader<SampleTest>, public WithParamInterface<DrawnState> {};

TEST_P(StatesSaid, WhatIsDrawnOnIsHeardOnAlsoWhenTheScreenReaderCameLater)
{
    const DrawnState& state = GetParam();
    SignUp();
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open(state.scene);
    phone->Wait(5);
    Walk(state.open);
    // These steps go through the tree and not by a tap, for controls such as the older reader's
    // "Menu".
    for (const QString& label : state.pressed)
        PressNode(label);
    // A screen reader that starts once the screen is up, as one does from outside, hears the same.
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    // Gives the app time to answer the screen reader's arrival before its states are read.
    phone->Wait(0.5);

    const auto said = [&](bool isOn) {
        QAccessibleInterface* node = NodeOfRole(Tree(), state.node, state.role);
        ASSERT_TRUE(node) << Reachable().join(" | ").toStdString();
        const QAccessible::State heard = node->state();
        // A toggle is judged by checkable and checked, any other node by selectable and selected.
        // The first of each pair matters too, since it tells the screen reader that the state
        // means something.
        EXPECT_EQ(state.toggles ? heard.checkable : heard.selectable, true);
        EXPECT_EQ(state.toggles ? heard.checked : heard.selected, isOn);
    };
    said(state.isOn);
    if (!state.press.isEmpty()) {
        // Told once, of the change that the press made.
        const std::unique_ptr<QSignalSpy> changes =
            StateChanges(NodeOfRole(Tree(), state.node, state.role), state.toggles);
        // The spy is set up after the first state was read and before the tap, so it counts what
        // the tap causes and nothing from the opening.
        ASSERT_TRUE(changes);
        // What is tapped need not be the node itself: the case of the followers taps "Following",
        // which must take the choice away from "Followers".
        phone->Tap(state.press);
        phone->Wait(1);
        said(!state.isOn);
        // One change means one announcement. A state that flickers on its way, or is set twice
        // over, would be heard more than once.
        EXPECT_EQ(changes->count(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, StatesSaid,
    Values(
        DrawnState{"OlderSound",
                   "OlderScene",
                   {"Start reading"},
                   {"Menu"},
                   "Sound",
                   QAccessible::CheckBox,
                   true,
                   true,
                   "Sound"},
        DrawnState{"OlderBook", "OlderScene", {}, {}, "The Clockmaker's Cat", QAccessible::Button, false, true},
        DrawnState{"OlderOtherBook", "OlderScene", {}, {}, "Balloon Post", QAccessible::Button, false, false},
        DrawnState{"CoverLike", "MenuScene", {"Rain Check"}, {}, "Like", QAccessible::CheckBox, true, false, "Like"},
        // One of several, of which the one chosen is selected.
        DrawnState{
            "CurrentSeason", "MenuScene", {"Rain Check", "Season 1"}, {}, "Season 1", QAccessible::Button, false, true},
        DrawnState{"FrontCard", "MenuScene", {}, {}, "Skerrow Light", QAccessible::Button, false, true},
        DrawnState{"FollowersTab",
                   "MenuScene",
                   {"Profile", "People"},
                   {},
                   "Followers",
                   QAccessible::PageTab,
                   false,
                   true,
                   "Following"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderValues, AReactionIsToldTurningOnOnceAsItClosesTheMenu)
{
    AddLines(2);
    Open();
    Next();
    phone->Hold("Line 1.");
    phone->Wait(1);
    QAccessibleInterface* like = NodeNamed(Tree(), "like");
    ASSERT_TRUE(like);
    // Attached before the tap, because the tap closes the menu and the node can't be looked up
    // again afterwards.
    const std::unique_ptr<QSignalSpy> changes = StateChanges(like, true);
    ASSERT_TRUE(changes);
    phone->Tap("like");
    phone->Wait(1);
    // With the menu gone, its other reactions no longer show. The change has to be told in the
    // short time before that, and just once.
    ASSERT_FALSE(phone->Shows("heart")) << "the menu closed";
    EXPECT_EQ(changes->count(), 1);
}

namespace {

/// A node whose name alone leaves out what it is about, and what its description adds.
struct Described {
    const char* name;
    QStringList open; // Labels to tap on the home.
    QString node;
    QString description;
};

void PrintTo(const Described& described, std::ostream* out)
{
    *out << described.name;
}

} // namespace

class DescriptionSaid : public WithScreenReader<SampleTest>, public WithParamInterface<Described> {};

TEST_P(DescriptionSaid, SaysWhatTheNameLeavesOut)
{
    Put("users/" + Config::UserID, {{"categories", "mystery"}});
    phone->Open("MenuScene");
    phone->Wait(5);
    // Some cases have nothing to walk to, as their node is on the home itself.
    Walk(GetParam().open);

    QAccessibleInterface* node = NodeNamed(Tree(), GetParam().node);
    ASSERT_TRUE(node) << Reachable().join(" | ").toStdString();
    EXPECT_EQ(node->text(QAccessible::Description), GetParam().description);
}

// "Reply" and "Report" read the same on every review, so their descriptions name the person.
// "Start" likewise needs the story it starts, and the size slider needs its value in words.
INSTANTIATE_TEST_SUITE_P(
    Nodes, DescriptionSaid,
    Values(Described{"Reply", {"Rain Check", "Reviews (1)"}, "Reply", "To Priya Raman"},
           Described{"Report", {"Rain Check", "Reviews (1)"}, "Report", "Priya Raman's review"},
           Described{"ViewReplies", {"Rain Check", "Reviews (1)"}, "View replies", "To Priya Raman"},
           Described{"HomeStart", {}, "Start", "Skerrow Light"},
           // Not the name again.
           Described{"Search", {}, "Search", ""}, Described{"TextSize", {"Settings"}, "Text size", "Medium"}),
    [](const auto& info) { return std::string(info.param.name); });

class AlertHeard : public WithScreenReader<SampleTest> {};

TEST_F(AlertHeard, ByItsTitleAndMessageOnceEach)
{
    phone->Open("MenuScene");
    phone->Wait(5);
    // Title and message as given, then the name and description to be heard. The first pair is
    // split between the two. In the second the message begins with the title, so it serves as the
    // name by itself.
    const std::array<std::tuple<QString, QString, QString, QString>, 2> alerts{{
        {"Error", "No internet connection", "Error", "No internet connection"},
        {"Error", "Error: Password doesn't match", "Error: Password doesn't match", ""},
    }};
    for (const auto& [title, message, name, description] : alerts) {
        Alert(title, message);
        phone->Wait(1);
        // The alert is found through the focus, so the test also requires that the screen reader
        // was moved to it on appearing.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        ASSERT_TRUE(heard) << message.toStdString();
        EXPECT_EQ(heard->text(QAccessible::Name), name);
        EXPECT_EQ(heard->text(QAccessible::Description), description);
        EXPECT_EQ(heard->role(), QAccessible::AlertMessage);
        // A message that is both part of the alert and a text node of its own would be counted
        // twice.
        EXPECT_EQ(Said().count(message), 1) << message.toStdString();
        // Closes this alert before the next one is raised, so that the focus belongs to the new
        // one.
        Walk({"OK"});
    }
}

using LoadingHeard = WithScreenReader<AppTest>;

TEST_F(LoadingHeard, ByItsCountOnce)
{
    phone->Show("AppScene { ProgressCover { text: '73%'; value: 0.73 } }");
    phone->Wait(0.5);
    // The cover draws its text and is a progress bar too. Only one of these may say the count, and
    // the role below settles that it is the bar.
    EXPECT_EQ(Said().count("73%"), 1) << Reachable().join(" | ").toStdString();
    ASSERT_TRUE(NodeNamed(Tree(), "73%"));
    EXPECT_EQ(NodeNamed(Tree(), "73%")->role(), QAccessible::ProgressBar);
}

using FoundHeard = WithScreenReader<SampleTest>;

TEST_F(FoundHeard, AfterTheSearchFieldAndAfterAGenreAsTheyFilterTheLibrary)
{
    OpenSearchedHome();
    QAccessibleInterface* field = NodeNamed(Tree(), "Search");
    ASSERT_TRUE(field);
    // The search that opened this home leaves a single match, so the count is also expected in its
    // singular form.
    EXPECT_EQ(field->text(QAccessible::Description), "1 story found");

    Walk({"Clear"});
    EXPECT_EQ(NodeNamed(Tree(), "Search")->text(QAccessible::Description), "");
    Walk({"Romance"});
    QAccessibleInterface* genre = NodeNamed(Tree(), "Romance");
    ASSERT_TRUE(genre);
    // Only the ending is fixed, so the test doesn't depend on how many romances the sample library
    // holds.
    EXPECT_THAT(genre->text(QAccessible::Description).toStdString(), EndsWith("found"));
}

} // namespace Zintu::Test
