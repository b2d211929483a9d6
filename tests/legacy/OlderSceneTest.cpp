/*
 * Plays the older scene from sign-in through the books and chapters to the end panel, on files put
 * into the test's own storage. The fixture writes one small book, and its helpers open the scene,
 * step through lines and read back what is on screen. `Restart` keeps the account and what was
 * saved, which is how tests come back to a place in a chapter. The recorded events and web
 * requests show what the app reported and fetched. Later tests repeat the reading with a screen
 * reader, and with fingers and mouse buttons sent to the window.
 */
#include "legacy/hub/Manager.h"
#include "legacy/reader/EpisodeEndScreen.h"
#include "legacy/reader/ReadingPanel.h"
#include "platform/services/Services.h"
#include "support/AppTest.h"
#include "support/Pictures.h"
#include "support/ScreenReading.h"

#include <QTest>

namespace Zintu::Test {

using namespace testing;

namespace {

// The scene shows this book as "Night & Day", without its number, and saves places under that
// name.
const QString book = "Live/Books/01 Night & Day/";
const QString firstText = book + "01 One/text.txt";

/// The older scene on one small book, whose listing comes two keys at a time.
class OlderScene : public AppTest {
protected:
    void Configure(Options& next) override { next.listingPageSize = 2; }
    void SetUp() override
    {
        // The base class comes first, as the files below go into the storage it prepares.
        AppTest::SetUp();
        PutFile(book + "Description.txt", "About it");
        PutFile(book + "Avatars/Ann.png", Png(Qt::red, {20, 20}));
        PutFile(book + "01 One/Audio/door.mp3", "no sound");
        // T and E are the header. Then come a page of three lines, an empty page made by the extra
        // line breaks, and a page of two. A chapter opens with two lines showing, so the fourth
        // step forward reaches the end panel.
        PutFile(firstText, "T\nE\n\n@Ann: alpha\n@Ann: beta <door.mp3>\ngamma\n\n\n\ndelta\nepsilon");
        PutFile(book + "02 Two/text.txt", "T\nE\n\nzeta\neta\ntheta");
    }

    void Reopen(const QStringList& arguments = {})
    {
        Restart(arguments);
        phone->Open("OlderScene");
    }
    // Signs up a new user, whose button still says "Start reading" because no place is saved yet.
    void StartReading(const QStringList& arguments = {})
    {
        SignUp();
        Reopen(arguments);
        phone->Tap("Start reading");
    }
    // A tap in the lower half steps forward, and one in the upper half steps back.
    void Forward(int steps = 1)
    {
        while (steps-- > 0)
            phone->TapAt({540, 2000});
    }
    void Backward() { phone->TapAt({540, 600}); }
    /// The end panel takes no taps while it comes in.
    void LetTheEndPanelSettle() { phone->Wait(0.6); }

    /// The lines on screen.
    QString Page()
    {
        // A bubble is heard with its speaker first.
        QStringList lines =
            phone->Labels().filter(QRegularExpression("^(?:\\w+: )?(alpha|beta|gamma|delta|epsilon|zeta|eta|theta)$"));
        // Takes the speaker off again, so "Ann: alpha" counts as "alpha". With none of the known
        // lines on screen the result is empty.
        return lines.replaceInStrings(QRegularExpression("^\\w+: "), "").join(' ');
    }
    // Joins the values in the order in which they were reported and passes over events without the
    // key.
    QString Reported(const QString& key)
    {
        QStringList values;
        for (const JournalEntry& event : Recorded("analytics", "inapp_event")) {
            if (event.values.contains(key))
                values.append(event.values[key].toString());
        }
        return values.join(' ');
    }
    // Followed without a check for null, so it is for use once the scene is open.
    static Legacy::Manager& Hub() { return *Legacy::Manager::Instance(); }
};

} // namespace

TEST_F(OlderScene, ANewUserRegistersReadsOnAndResumesOffline)
{
    phone->Open("OlderScene");
    phone->Tap("Sign up with e-mail");
    phone->Tap("Create account");
    EXPECT_TRUE(phone->Shows("Error: Invalid email address"));
    for (const QString field : {"E-mail", "Password", "Confirm password"}) {
        phone->Tap(field);
        // The same text goes into the three fields, so the password and its confirmation agree.
        phone->Type("ann@example.com");
    }
    phone->Tap("Create account");
    EXPECT_TRUE(phone->Shows("About it"));
    EXPECT_EQ(Reported("login_status"), "register");

    phone->Tap("Start reading");
    EXPECT_EQ(Page(), "alpha beta");
    // Gamma, delta, epsilon, and then the end panel.
    Forward(4);
    LetTheEndPanelSettle();
    phone->Tap("Like");
    EXPECT_TRUE(phone->Shows("Thank you!"));
    phone->Tap("Back");
    EXPECT_EQ(Page(), "delta epsilon");
    // One step from the last line brings the end panel again, and with it a second "complete".
    Forward();
    LetTheEndPanelSettle();
    phone->Tap("Next chapter");
    // The next chapter needs a moment before it takes a tap, which then brings its third line.
    phone->Wait(1.1);
    Forward();
    phone->Tap("Back");
    EXPECT_EQ(Reported("chapter_status"), "start complete complete start");
    EXPECT_EQ(Reported("chapter_progress"), "100 50");

    // Without a network, the chapter has to come from what the device kept, and the place from
    // what was saved.
    Reopen({"--offline"});
    phone->Tap("Continue reading");
    EXPECT_EQ(Page(), "zeta eta theta");
    // Going on with a chapter that was begun before reports no second start.
    EXPECT_EQ(Reported("chapter_status"), "start complete complete start");
}

TEST_F(OlderScene, LoggingInAgainDoublesNothing)
{
    SignUp("ann@example.com", "password");
    phone->Open("OlderScene");
    phone->Tap("Profile");
    phone->Tap("Log out");
    phone->Tap("Log in");
    phone->Tap("E-mail");
    phone->Type("ann@example.com");
    phone->Tap("Password");
    phone->Type("pass");
    phone->Tap("Log in");
    EXPECT_TRUE(phone->Shows("Operation failed"));
    // The field still holds "pass" and the focus, so this completes the password.
    phone->Type("word");
    phone->Tap("Log in");

    EXPECT_TRUE(phone->Shows("Start reading"));
    // The catalogue is loaded for the second user as well, and must not be added to the first
    // one's.
    EXPECT_EQ(Hub().catalogue.books.value(0).avatars.size(), 1);
    EXPECT_EQ(Reported("login_status"), "auto_login logout login");
    EXPECT_EQ(Reported("story_view"), "browser_impression");
}

TEST_F(OlderScene, AGoogleAccountRegistersOnceAndThenLogsIn)
{
    Reopen({"--platform", "android"});
    phone->Tap("Connect with Google");
    // Giving up in the system's dialog has to end the wait, or the cover would stay over the
    // buttons.
    SystemDialogs().Dismiss();
    EXPECT_FALSE(phone->Shows("Loading"));
    // The same account both times: the first round registers it, and the second finds it there and
    // logs in.
    for (int time = 0; time < 2; ++time) {
        phone->Tap("Connect with Google");
        SystemDialogs().Choose("Ann", "ann@example.com");
        phone->Tap("Profile");
        phone->Tap("Log out");
    }
    EXPECT_EQ(Reported("login_status"), "register logout login logout");
}

TEST_F(OlderScene, WithoutAnyCatalogueItOffersBothRetryAndQuit)
{
    SignUp();
    // The requests for the listing carry "marker" in their address, so this leaves the app without
    // a catalogue.
    faults.Fail(Op::Web, "*marker*");
    phone->Open("OlderScene");
    // The pop-up is shared, and here it has just been used with a single button. The next time the
    // catalogue is wanted, both buttons must be there again.
    Hub().popup->Show("Something else", "OK");
    phone->Tap("OK");
    emit Hub().catalogueWanted();
    EXPECT_TRUE(phone->Shows("Quit"));

    faults.Clear();
    phone->Tap("Retry");
    EXPECT_TRUE(phone->Shows("About it"));
}

TEST_F(OlderScene, OnlyAChangedFileIsFetchedAgainAndAPlacePastItsEndStartsAfresh)
{
    StartReading();
    // Leaves the saved place on the last page, which the shorter text put in its place does not
    // have.
    Forward(3);
    PutFile(firstText, "T\nE\n\nzeta\neta\ntheta");
    Reopen();
    // Forgotten after the reopening, so the count below covers the opening of the chapter and not
    // the listing.
    faults.ForgetRequests();
    phone->Tap("Continue reading");
    EXPECT_EQ(Page(), "zeta eta");
    // The chapter's other files have not changed and come from the device.
    EXPECT_EQ(faults.Requests(Op::Web).size(), 1);
}

TEST_F(OlderScene, TwoRequestsForOneFileShareItsDownload)
{
    SignUp();
    phone->Open("OlderScene");
    // The second chapter has not been opened, so its text still has to be fetched.
    const Legacy::Media text = Hub().catalogue.books.value(0).chapters.value(1).doc;
    faults.ForgetRequests();
    QStringList answers;
    // The second request comes while the first is under way. Both callbacks must be answered,
    // though the file travels once.
    for (int request = 0; request < 2; ++request)
        Hub().DownlaodAndLoadFile(
            text, [&](const Legacy::MaybeLoaded& file) { answers.append(file ? file->Text() : "nothing"); });
    phone->Wait(0.5);
    EXPECT_EQ(answers, QStringList(2, "T\nE\n\nzeta\neta\ntheta"));
    EXPECT_EQ(faults.Requests(Op::Web).size(), 1);
}

TEST_F(OlderScene, OneChapterIsFetchedAtATimeAndAMissingTextLeavesAWayBack)
{
    SignUp();
    phone->Open("OlderScene");
    phone->Tap("Chapters");
    faults.Fail(Op::Web, "*One/text.txt*");
    // The held sound keeps the first chapter loading, so the tap on the second falls into that
    // time and must not start it.
    faults.Hold(Op::Web, "*door.mp3*");
    phone->Tap("One");
    phone->Tap("Two");
    EXPECT_EQ(Hub().progressLabel.value(), "75%");
    // The failed text is reported only now that the last file has its answer.
    faults.Release();
    EXPECT_TRUE(phone->Shows("Error occurred while reading story file"));
    phone->Tap("OK");
    // After the message is closed, the second chapter can be opened as usual.
    phone->Tap("Two");
    EXPECT_EQ(Page(), "zeta eta");
}

TEST_F(OlderScene, SteppingBackPassesEmptyPagesAndPlaysTheLineThatIsNewestAgain)
{
    StartReading();
    // The chapter opens with beta already showing, and its sound is not played for that.
    EXPECT_EQ(Hub().BlockAudio[0].File(), "");
    // Brings gamma, then passes over the empty page to delta.
    Forward(2);
    EXPECT_EQ(Page(), "delta");
    // A page entered from behind shows its lines at once, with the last as the newest.
    Backward();
    EXPECT_EQ(Page(), "alpha beta gamma");
    // Takes gamma away, which makes beta the newest line and plays its sound.
    Backward();
    EXPECT_TRUE(Hub().BlockAudio[0].File().endsWith("door.mp3"));

    const Legacy::Block* first = phone->Find<Legacy::Block>();
    EXPECT_FALSE(first->isNewest);
    Backward();
    EXPECT_TRUE(first->isNewest);
    Backward();
    Backward();
    EXPECT_EQ(Page(), "");
    // One step is enough after the two back, so stepping back at the very beginning is not counted
    // up.
    Forward();
    EXPECT_EQ(Page(), "alpha");
}

TEST_F(OlderScene, APageTallerThanTheScreenScrollsBackToItsFirstLinesWhileTapsStillStep)
{
    QByteArray page;
    for (int line = 0; line < 30; ++line)
        page += "A line of narration that takes up two rows or so\n";
    PutFile(firstText, "T\nE\n\n" + page);
    StartReading();
    // Two lines show at first, and 22 steps make 24, so the newest has index 23.
    Forward(22);
    const Legacy::ReadingPanel* reader = phone->Find<Legacy::ReadingPanel>();
    const QList<Legacy::Block*> lines = reader->screenViewsList[0]->blocks;
    // Measured on the stage and not in the page, so the value changes as the page scrolls.
    const auto top = [&](int line) { return lines[line]->mapToItem(&Stage::Current(), {0, 0}).y(); };
    const qreal screen = Stage::Current().height();
    ASSERT_EQ(reader->blockIndex, 23);
    EXPECT_LT(top(0), 0);

    // A finger that drags the page down, and lets go.
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());
    for (int drag = 0; drag < 3; ++drag) {
        QTest::touchEvent(&phone->Window(), finger.get()).press(0, {200, 200});
        // Moves in small steps, as a finger does, so that the movement is seen as a drag.
        for (int y = 250; y <= 800; y += 50)
            QTest::touchEvent(&phone->Window(), finger.get()).move(0, {200, y});
        QTest::touchEvent(&phone->Window(), finger.get()).release(0, {200, 800});
        phone->Wait(1);
    }
    EXPECT_EQ(reader->blockIndex, 23) << "A drag is no tap.";
    EXPECT_GT(top(0), 0);
    // The newest line has gone below the screen, so the next step has to scroll back down to show
    // its line whole.
    EXPECT_GT(top(23), screen);

    Forward();
    EXPECT_EQ(reader->blockIndex, 24);
    EXPECT_LT(top(24) + lines[24]->height(), screen);
    EXPECT_GT(top(24), 0);
}

TEST_F(OlderScene, TapsThatCarryOnPastTheLastLinePressNothingOnTheEndPanelUntilTheReaderPauses)
{
    StartReading();
    Forward(4);
    // Three times a second, as the reader tapped through the chapter.
    for (int tap = 0; tap < 8; ++tap) {
        // The tap aims at a button of the panel, and each one comes too soon after the last to
        // press it. Eight taps last 2.4 seconds, so the panel cannot merely wait for a fixed time
        // after it appears.
        phone->Tap("Read again");
        phone->Wait(0.3);
    }
    EXPECT_TRUE(phone->Shows("Did you love this story?"));
    // Half a second after the last tap, counting the pause in the loop, the panel takes presses.
    phone->Wait(0.2);
    phone->Tap("Like");
    EXPECT_TRUE(phone->Shows("Thank you!"));
    phone->Tap("Read again");
    phone->Wait(1.1);
    EXPECT_EQ(Page(), "alpha beta");
}

/// As a screen reader's user reads, whose keys go where the reader moved to.
using HeardOlderScene = WithScreenReader<OlderScene>;

TEST_F(HeardOlderScene, AKeyAfterLeavingTheEndPanelKeepsTheAppOnTheScreenItWentTo)
{
    struct Case {
        QString way;
        QString then; ///< The lines shown once the chapter opens; none for the books menu.
    };
    SignUp();
    for (const auto& [way, then] :
         {Case{"Home", ""}, Case{"Next chapter", "zeta eta"}, Case{"Read again", "alpha beta"}}) {
        // Three keys for each of the three ways out, and the scene is opened anew for each pair.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE((way + " and " + QKeySequence(key).toString()).toStdString());
            Reopen();
            // Earlier rounds have saved a place, which changes the button's name.
            phone->Tap(phone->Shows("Start reading") ? "Start reading" : "Continue reading");
            Forward(4);
            LetTheEndPanelSettle();
            phone->Tap(way);
            // Pressed once while the screen changes and once after it has, since the focus might
            // still be on the panel in either case.
            phone->Press(key);
            phone->Wait(1.1);
            phone->Press(key);
            EXPECT_FALSE(phone->Shows("Did you love this story?"));
            EXPECT_EQ(Page(), then);
            // The books menu shows its button exactly when no chapter was opened.
            EXPECT_EQ(phone->Shows("Start reading") || phone->Shows("Continue reading"), then.isEmpty());
        }
    }
}

TEST_F(HeardOlderScene, EachLineAStepBringsIsToldAndPressesOn)
{
    StartReading();
    phone->Wait(1);
    EXPECT_EQ(Focused(), "One") << "the chapter's title, as it opens";
    // The screen reader's focus has to follow to the line that the step brought.
    PressNode("Next");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "gamma");
    // Each line steps on when pressed, the last of a page onto the next page.
    for (const QString line : {"delta", "epsilon"}) {
        // Presses the line that has the focus and not the Next button.
        PressNode(Focused());
        phone->Wait(1);
        EXPECT_EQ(Focused(), line);
    }
    PressNode("Previous");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "delta");
}

TEST_F(HeardOlderScene, TheTopBarStaysWhileTheScreenReaderIsOnItAndGoesWithTheNextLine)
{
    StartReading();
    phone->Wait(1);
    PressNode("Next");
    // Long enough for the bar to hide by itself, which takes Share out of the reader's reach.
    phone->Wait(6);
    ASSERT_THAT(Reachable(), Not(Contains("Share")));

    PressNode("Menu");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Back");
    // Also when the bar shows already.
    PressNode("Sound");
    PressNode("Menu");
    phone->Wait(1);
    EXPECT_EQ(Focused(), "Back");
    // Longer than the wait after which it hid before; the focus on Back is what keeps it.
    phone->Wait(10);
    EXPECT_THAT(Reachable(), IsSupersetOf({"Back", "Share"}));
    // The step moves the focus on to the new line, so nothing holds the bar any more.
    PressNode("Next");
    phone->Wait(1);
    EXPECT_THAT(Reachable(), Not(Contains("Share")));
    EXPECT_EQ(Focused(), "delta");
}

TEST_F(HeardOlderScene, AFailedLogInOrSignUpIsAnAlertThatTheScreenReaderIsMovedTo)
{
    struct Case {
        QString form;
        QString password;
        QString heard;
    };
    SignUp("ann@example.com", "password");
    Reopen();
    phone->Tap("Profile");
    phone->Tap("Log out");
    for (const auto& [form, password, heard] : {Case{"Log in", "wrong-one", "Operation failed"},
                                                Case{"Sign up with e-mail", "", "Error: Invalid email address"}}) {
        SCOPED_TRACE(form.toStdString());
        PressNode(form);
        phone->Wait(1);
        // The sign-up form is left empty, which is enough for it to be refused.
        if (!password.isEmpty()) {
            phone->Tap("E-mail");
            phone->Type("ann@example.com");
            phone->Tap("Password");
            phone->Type(password);
        }
        PressNode(form == "Log in" ? "Log in" : "Create account");
        phone->Wait(1);
        EXPECT_EQ(Focused(), heard);
        // The role is asked of the item that has the focus, as it is not enough for an alert to be
        // somewhere on the screen.
        QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
        // Leaves the form, so that the next case finds its button.
        PressNode("Back");
    }
}

TEST_F(HeardOlderScene, TheChapterEndOpensOnItsTitleAndItsLikeSaysWhetherItIsOn)
{
    StartReading();
    Forward(4);
    LetTheEndPanelSettle();
    phone->Wait(1);
    EXPECT_EQ(Focused(), "One");
    QAccessibleInterface* like = NodeNamed(Tree(), "Like");
    ASSERT_TRUE(like);
    EXPECT_TRUE(like->state().checkable);
    EXPECT_FALSE(like->state().checked);
    PressNode("Like");
    // Looked up again, to read the state after the press.
    EXPECT_TRUE(NodeNamed(Tree(), "Like")->state().checked);
}

TEST_F(OlderScene, TheEndPanelsWaysBackLeadToTheBooksOnceTheReaderHasGone)
{
    StartReading();
    phone->Tap("Back");
    auto* panel = qobject_cast<Legacy::EpisodeEndScreen*>(Hub().episodeEndScreen);
    // Runs the panel's two ways out as pointers to members, with the same result wanted from both.
    for (void (Legacy::EpisodeEndScreen::*way)() : {&Legacy::EpisodeEndScreen::Back, &Legacy::EpisodeEndScreen::Home}) {
        // Sets up the panel over hidden books by hand, with the reader already gone.
        Hub().booksMenu->setVisible(false);
        panel->setVisible(true);
        (panel->*way)();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(phone->Shows("Continue reading"));
    }
}

TEST_F(OlderScene, AChapterWithoutPagesEndsAtOnce)
{
    // No blank line follows the header, so the chapter has no page.
    PutFile(firstText, "Only a header");
    StartReading();
    EXPECT_TRUE(phone->Shows("Did you love this story?"));
    // Complete without a start, as there was no line to begin with.
    EXPECT_EQ(Reported("chapter_status"), "complete");
    EXPECT_EQ(Recorded("appsflyer", "inapp_event").size(), 1);
    LetTheEndPanelSettle();
    phone->Tap("Back");
    // Stepping in either direction has to cope with a chapter that has no lines, and the step
    // forward leads to the end panel again.
    Backward();
    Forward();
    LetTheEndPanelSettle();
    phone->Tap("Home");
    // No line was read, so there is no place to continue from.
    EXPECT_TRUE(phone->Shows("Start reading"));
}

TEST_F(OlderScene, AHeldFingerOrButtonKeepsSteppingAndASwipeDoesNothing)
{
    StartReading();
    QWindow* window = &phone->Window();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint low(200, 800);
    // The mouse first and then a finger, both moving sideways, and neither counts as a tap.
    phone->Drag({300, 2000}, {800, 2000});
    QTest::touchEvent(window, screen.get()).press(0, low);
    QTest::touchEvent(window, screen.get()).move(0, low + QPoint(50, 0));
    QTest::touchEvent(window, screen.get()).release(0, low + QPoint(50, 0));
    EXPECT_EQ(Page(), "alpha beta");

    QTest::touchEvent(window, screen.get()).press(0, low);
    // While the finger rests, the reader steps on by itself, past gamma to delta. Letting go then
    // brings epsilon.
    phone->Wait(4);
    EXPECT_EQ(Page(), "delta");
    QTest::touchEvent(window, screen.get()).release(0, low);
    EXPECT_EQ(Page(), "delta epsilon");

    // The same with a mouse button in the upper half, which steps back to the page before.
    QTest::mousePress(window, Qt::LeftButton, {}, {200, 200});
    phone->Wait(1.15);
    EXPECT_EQ(Page(), "alpha beta gamma");
    QTest::mouseRelease(window, Qt::LeftButton, {}, {201, 200});
    // After the release the steps must stop, and this much rest brings up the hint.
    phone->Wait(4.1);
    EXPECT_EQ(Page(), "alpha beta gamma");
    EXPECT_TRUE(phone->Shows("Tap to continue"));
}

TEST_F(OlderScene, ADragOnAPageThatFitsStepsNowhereWhereverItEnds)
{
    struct Case {
        QString platform;
        bool isFinger;
        QPoint from, to; ///< In the window; a tap at the end would step back in the upper half, and on in the lower.
    };
    const QPoint low(200, 800);
    const QPoint high(200, 200);
    SignUp();
    for (const auto& [platform, isFinger, from, to] : {
             Case{"desktop", false, low, high},
             Case{"desktop", false, high, low},
             Case{"desktop", true, low, high},
             Case{"android", false, low, high},
             Case{"android", true, low, high},
             Case{"android", true, high, low},
         }) {
        SCOPED_TRACE(
            (platform + (isFinger ? " finger" : " mouse") + (from == low ? " upward" : " downward")).toStdString());
        Reopen({"--platform", platform});
        const Legacy::ChapterMarks first("Night & Day", "One");
        // Reopening keeps the saved place, so it is put back to the beginning for each case. The
        // key in the next line is the book's name, the chapter's name and "Read" joined together.
        first.SavePosition(0, 0);
        Preferences::Current().SetInt("Night & DayOneRead", 0);
        phone->Tap(phone->Shows("Start reading") ? "Start reading" : "Continue reading");
        EXPECT_EQ(Page(), "alpha beta");

        QWindow* window = &phone->Window();
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        if (isFinger)
            QTest::touchEvent(window, screen.get()).press(0, from);
        else
            QTest::mousePress(window, Qt::LeftButton, {}, from);
        // Slowly, and then held where it ends.
        constexpr int steps = 30;
        for (int step = 1; step <= steps; ++step) {
            // Worked out from the start of the drag each time, so no rounding adds up. Halfway
            // from 800 to 200, at step 15 of 30, y is 500.
            const QPoint point = from + (to - from) * step / steps;
            if (isFinger)
                QTest::touchEvent(window, screen.get()).move(0, point);
            else
                QTest::mouseMove(window, point);
            phone->Wait(0.1);
        }
        // A press held this long would step on by itself if the drag had not ruled it out.
        phone->Wait(2);
        if (isFinger)
            QTest::touchEvent(window, screen.get()).release(0, to);
        else
            QTest::mouseRelease(window, Qt::LeftButton, {}, to);
        phone->Wait(0.5);
        EXPECT_EQ(Page(), "alpha beta");
    }
}

TEST_F(OlderScene, TheToolsSignTheTestAccountInAndShowThePopup)
{
    const AuthUser account = SignUp("test@example.com", "password");
    // The account that the tools log in with comes from this file, and it has to exist beforehand.
    Restart({"--config", TempFile("config.json", R"({"testEmail": "test@example.com", "testPassword": "password"})")});
    phone->Open("ToolsScene");
    phone->Tap("Open the sign-in test");
    phone->Tap("Sign in anonymously");
    EXPECT_TRUE(phone->Shows("Signed in as"));
    // The anonymous user must be another than the test account, whose id appears only after the
    // log-in below.
    EXPECT_FALSE(phone->Shows(account.uid));
    phone->Tap("Log out");
    EXPECT_TRUE(phone->Shows("Nobody is signed in"));
    phone->Tap("Log in");
    EXPECT_TRUE(phone->Shows("Signed in as " + account.uid));
    phone->Tap("Back");

    phone->Tap("Open the account pop-up");
    phone->Tap("Sign up with e-mail");
    phone->Tap("Next");
    EXPECT_EQ(Alerts(), QStringList{"Error: Add date of birth"});
    // The alert lies over the pop-up and has to go before Back can be tapped.
    SystemDialogs().Dismiss();
    phone->Tap("Back");
    phone->Tap("Close");
    EXPECT_FALSE(phone->Shows("Sign up with e-mail"));
}

} // namespace Zintu::Test
