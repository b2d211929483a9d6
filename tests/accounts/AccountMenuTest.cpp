/*
 * Checks the rules of the account forms, then drives the account screen by taps, typed texts and
 * system dialogs and looks at the scene reached, the alerts and the stored documents. Guest() goes
 * by AppState::GetID() and Me() by Config::UserID, so the two differ once an account is signed in.
 * Tests about reading progress put the guest's documents first and reach the screen through the
 * menu. RestartAs with a new name stands for another device, while Restart goes on with the same
 * one. The rule behind many of the tests is that what a guest has read must not be lost on the way
 * to an account.
 */
#include "accounts/auth/AccountMenu.h"

#include "accounts/AccountsTest.h"
#include "accounts/auth/AccountRules.h"
#include "platform/desktop/LocalSignIn.h"
#include "platform/services/Services.h"

#include <QSignalSpy>

namespace Zintu::Test {

using testing::Contains;
using testing::ElementsAre;

class AccountScreen : public AccountsTest {
protected:
    static constexpr auto episode = "/stories/fox/seasons/s1/episodes/e1";

    void PutGuestWhoHasRead()
    {
        // User, story and episode are separate documents, so a test can check or fail the copy of
        // one of them.
        Put(Guest(), {{"login_type", "skip"}, {"categories", "mystery"}});
        Put(Guest() + "/stories/fox");
        Put(Guest() + episode, {{"progress", 0.5}});
    }

    /// The account screen as a guest reaches it from the menu.
    void ComeFromTheMenu()
    {
        // The first launch carries a known guest on to the menu. The second opens the account
        // screen again, and this time it stays.
        Launch();
        ASSERT_EQ(phone->SceneName(), "MenuScene");
        Launch();
    }

    // Another `name` with the same `email` is still the same account, which the tests of repeated
    // sign-ins build on.
    void ChooseAccount(const QString& button, const QString& name, const QString& email = "ada@example.com")
    {
        phone->Tap(button);
        SystemDialogs().Choose(name, email);
        LetScenesLoad();
    }
};

TEST(AccountRules, TheFirstFaultOfAFormIsTheOneTold)
{
    // The passwords "a" and "b" are too short and differ as well, so this also shows that the
    // address is judged first.
    for (const QString email : {"", "ada", " ada@example.com", "Ada <ada@example.com>", "<ada@example.com>"})
        EXPECT_EQ(AccountRules::SignUpError(email, "a", "b"), "Error: Invalid email address") << email.toStdString();

    const QString email = "ada+zintu@example.com";
    // Seven characters against eight: too short and unequal, and the length is what is told. The
    // next line has two of eight, which leaves the mismatch.
    EXPECT_EQ(AccountRules::SignUpError(email, "1234567", "12345678"), "Error: Password length should 8 or more");
    EXPECT_EQ(AccountRules::SignUpError(email, "12345678", "12345679"), "Error: Password doesn't match");
    EXPECT_EQ(AccountRules::SignUpError(email, "12345678", "12345678"), "");
    EXPECT_EQ(AccountRules::SignInError(email, ""), "Error: Password required");
}

TEST_F(AccountScreen, ANewUserAnswersBothQuestionsAndIsRemembered)
{
    Launch();
    Register();
    phone->Tap("Next");
    EXPECT_THAT(Alerts(), ElementsAre("Verification: Verification email sent.", "Error: Enter full name"));
    DismissAlerts();
    // The name is split at its first space: "Ada" becomes the first name, "King Lovelace" the
    // last.
    Fill("Full name", {"Ada King Lovelace"});

    EXPECT_EQ(phone->SceneName(), "MenuScene");
    const QString account = Me();
    const DocumentMap user = Read(account);
    const DocumentMap expected{{"email", "ada@example.com"},   {"first_name", "Ada"},
                               {"last_name", "King Lovelace"}, {"dob", ""},
                               {"login_type", "email"},        {"user_type", "user"}};
    for (const auto& [field, value] : expected.asKeyValueRange())
        EXPECT_EQ(user[field], value) << field.toStdString();
    EXPECT_TRUE(user.contains("first_open"));
    // The guest's document is gone once the account has taken its place.
    EXPECT_FALSE(Exists(Guest()));

    // Without a network the stored sign-in has to be enough to reach the menu under the same id.
    Restart({"--offline"});
    Launch();
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_EQ(Me(), account);
}

TEST_F(AccountScreen, OffersGoogleAndAppleOnlyWhereSomethingAnswersThem)
{
    for (const auto& [platform, button] : {std::pair<QString, QString>{"android", "Continue with Google"},
                                           std::pair<QString, QString>{"ios", "Continue with Apple"}}) {
        RestartAs(platform, {"--platform", platform});
        Launch();
        EXPECT_TRUE(phone->Shows(button)) << platform.toStdString();

        // As on a desktop with a real project, where no phone's sign-in is there to answer.
        RestartAs(platform + "-unanswered", {"--platform", platform});
        Services::Current().google = std::make_shared<LocalGoogleSignIn>(TempPath(platform), nullptr);
        Services::Current().apple = std::make_shared<LocalAppleSignIn>(TempPath(platform), nullptr);
        Launch();
        EXPECT_FALSE(phone->Shows(button)) << platform.toStdString();
        // Signing in by e-mail stays on offer where the platform's own button is hidden.
        EXPECT_TRUE(phone->Shows("Log in"));
    }
}

TEST_F(AccountScreen, GoogleAndAppleAskOnlyANewUserForTheDateOfBirth)
{
    for (const auto& [platform, button, type] :
         {std::array<QString, 3>{"android", "Google", "google"}, std::array<QString, 3>{"ios", "Apple", "apple"}}) {
        RestartAs(platform, {"--platform", platform});
        Launch();
        phone->Tap(button);
        // Closing the account choice must also end the loading display, as the same button is
        // tapped again below.
        SystemDialogs().Dismiss();
        EXPECT_FALSE(phone->Shows("Loading"));

        // The structured bindings are captured through initialisers, since not every compiler
        // accepts them under a plain [&].
        const auto signIn = [&, &button = button, &type = type] {
            phone->Tap(button);
            SystemDialogs().Choose("Ada", type + "@example.com");
            LetScenesLoad();
        };
        signIn();
        TapAndWait("Skip");
        EXPECT_EQ(Read(Me())["login_type"], type);
        EXPECT_EQ(Read(Me())["first_name"], "Ada");

        // The same address on a second device meets the account made on the first. No "Skip" is
        // tapped here, so reaching the menu shows that no question came between.
        RestartAs(platform + "-2", {"--platform", platform});
        Launch();
        signIn();
        EXPECT_EQ(phone->SceneName(), "MenuScene");
    }
}

TEST_F(AccountScreen, AWrongPasswordIsToldAndCanBeReset)
{
    Launch();
    phone->Tap("Log in");
    Fill("E-mail", {"reader@zintu.example", "wrong"});
    // value(0) gives an empty string when there is no alert, so the check fails instead of reading
    // past the end of the list.
    EXPECT_TRUE(Alerts().value(0).startsWith("Error: Error: "));
    DismissAlerts();

    phone->Tap("Forgot password?");
    Fill("E-mail", {"reader@zintu.example"});
    EXPECT_THAT(Alerts(), Contains("Success: Password recovery email sent"));
    // After the reset the login form is back, ready for the new password.
    EXPECT_TRUE(phone->Shows("Welcome back"));
}

TEST_F(AccountScreen, AGuestFromTheMenuStaysUntilTheySkip)
{
    PutGuestWhoHasRead();
    ComeFromTheMenu();
    // Long enough for a move to the menu to show, such as the one that the first launch in
    // ComeFromTheMenu() makes by itself.
    phone->Wait(10);
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    TapAndWait("Skip");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
}

TEST_F(AccountScreen, SkippingMakesAGuestAndWorksOffline)
{
    Restart({"--offline"});
    Launch();
    TapAndWait("Skip");
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_TRUE(phone->Shows("Settings")) << "As on a known device, without the genre picker.";

    // With the network back, the same tap no longer ends at "Settings", and the guest's document
    // can be read.
    Restart();
    Launch();
    TapAndWait("Skip");
    EXPECT_FALSE(phone->Shows("Settings"));
    EXPECT_EQ(Read(Guest())["login_type"], "skip");
}

TEST_F(AccountScreen, TheGuestGoesOnlyWhenAllOfItWasCopied)
{
    for (const bool copyFails : {false, true}) {
        RestartAs(copyFails ? "failing" : "sound", {"--platform", "android"});
        PutGuestWhoHasRead();
        ComeFromTheMenu();
        // The pattern names the episode under any user. It is set after the guest's own episode
        // was put, so the copy into the account is what fails.
        if (copyFails)
            faults.Fail(Op::Writes, QString("users/*") + episode);
        phone->Tap("Google");
        SystemDialogs().Choose("Ada", copyFails ? "one@example.com" : "two@example.com");
        TapAndWait("Skip");

        EXPECT_NE(Me(), Guest());
        // A failed copy does not undo the sign-in: the account is set up in both runs.
        EXPECT_EQ(Read(Me())["login_type"], "google");
        EXPECT_EQ(Exists(Me() + episode), !copyFails);
        EXPECT_EQ(Exists(Guest() + episode), copyFails);
        // One document that was not copied keeps the whole guest, not just that episode. The user
        // of the failing run is told by a single alert.
        EXPECT_EQ(Exists(Guest()), copyFails);
        EXPECT_EQ(Alerts().size(), copyFails ? 1 : 0);
    }
}

TEST_F(AccountScreen, NoFailureOnTheWayToANewAccountLosesWhatTheGuestRead)
{
    // As far as the date of birth, which starts the writing.
    const auto beginSetUp = [&](const QString& name) {
        RestartAs(name, {"--platform", "android"});
        PutGuestWhoHasRead();
        ComeFromTheMenu();
        ChooseAccount("Google", "Ada", name + "@example.com");
        ASSERT_TRUE(phone->Shows("When were you born?"));
        // Forgets what the sign-in has asked so far, so that the count below starts with the
        // writing.
        faults.ForgetRequests();
    };
    beginSetUp("counted");
    TapAndWait("Skip");
    ASSERT_EQ(phone->SceneName(), "MenuScene");
    // The run without faults tells how many requests there are to fail. With 5 of them, the loop
    // would let 0 to 4 pass and fail the one after.
    const qsizetype requests = faults.Requests(Op::Documents, "users/*").size();

    for (int failing = 0; failing < requests; ++failing) {
        SCOPED_TRACE(failing);
        const QString name = "failing-" + QString::number(failing);
        beginSetUp(name);
        // One request fails in each round, and those before and after it work. A new name for each
        // round keeps its account apart from the earlier ones.
        faults.Fail(Op::Documents, "users/*").After(failing).Times(1);
        TapAndWait("Skip");
        // A round may end short of the menu. Then the guest's episode must still be there, and
        // choosing the same account again must finish the set-up.
        if (phone->SceneName() != "MenuScene") {
            EXPECT_TRUE(Exists(Guest() + episode));
            DismissAlerts();
            ChooseAccount("Google", "Ada", name + "@example.com");
        }
        ASSERT_EQ(phone->SceneName(), "MenuScene");
        EXPECT_EQ(Read(Me())["login_type"], "google");
        // Either place will do, since the failed request may have been the copy itself.
        EXPECT_TRUE(Exists(Me() + episode) || Exists(Guest() + episode));
        DismissAlerts();
    }
}

TEST_F(AccountScreen, AFailedSetUpIsToldAndCanBeTriedAgain)
{
    PutGuestWhoHasRead();
    ComeFromTheMenu();
    // As from a server that does not answer: an account made just now needs no read to go on to its questions.
    faults.Fail(Op::Get, "users/*");
    phone->Tap("Sign up with e-mail");
    Fill("E-mail", {"ada@example.com", password, password});
    EXPECT_TRUE(AppState::IsSignedIn());
    DismissAlerts();
    phone->Tap("Skip");
    // The reads still fail here, so the set-up stops with the alert and stays on the screen.
    Fill("Full name", {"Ada Lovelace"});
    EXPECT_THAT(Alerts(), Contains("Error: Check internet connection"));
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    DismissAlerts();

    faults.Clear();
    // Now reads work and writes fail, which stops the set-up at a later point. The guest must
    // outlast this too.
    faults.Fail(Op::Writes);
    // The name is not typed again: the text from before is used, as the last name read at the end
    // shows.
    TapAndWait("Next");
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    EXPECT_TRUE(Exists(Guest()));
    DismissAlerts();

    // It goes on by itself once the connection comes back.
    SetOnline(false);
    // The faults are lifted while offline and nothing is tapped afterwards, so the returning
    // network is what sets the work going.
    faults.Clear();
    SetOnline(true);
    LetScenesLoad();
    EXPECT_EQ(Read(Me())["last_name"], "Lovelace");
    EXPECT_TRUE(Exists(Me() + episode));
    EXPECT_FALSE(Exists(Guest()));
}

TEST_F(AccountScreen, ASetUpLeftHalfWayIsTakenUpAgainAtTheNextStartOrSignIn)
{
    PutGuestWhoHasRead();
    ComeFromTheMenu();
    Register();
    Restart(); // Closed at the name question: the sign-in is remembered, the user document not yet written.
    Launch();
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    // The questions begin again with the date of birth, although it was skipped before the
    // restart.
    TapAndWait("Skip");
    Fill("Full name", {"Ada Lovelace"});
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_EQ(Read(Me())["last_name"], "Lovelace");
    EXPECT_TRUE(Exists(Me() + episode));
    EXPECT_FALSE(Exists(Guest()));

    // Left at the first question on one device, the account is set up where it signs in next.
    RestartAs("second");
    Launch();
    phone->Tap("Sign up with e-mail");
    Fill("E-mail", {"grace@example.com", password, password});
    DismissAlerts();
    RestartAs("third");
    Launch();
    LogIn("grace@example.com");
    // The sign-in works, but an account without its user document is led to the questions and not
    // to the menu.
    EXPECT_EQ(phone->SceneName(), "LoginScene");
    TapAndWait("Skip");
    Fill("Full name", {"Grace Hopper"});
    EXPECT_EQ(phone->SceneName(), "MenuScene");
    EXPECT_EQ(Read(Me())["first_name"], "Grace");
    EXPECT_EQ(Read(Me())["email"], "grace@example.com");
}

TEST_F(AccountScreen, AnAccountThatCannotBeReadIsNotSetUpAfresh)
{
    Restart({"--platform", "android"});
    Launch();
    ChooseAccount("Google", "Ada");
    TapAndWait("Skip");

    RestartAs("second", {"--platform", "android"});
    Launch();
    // Fails one read of the user document. Taking that for a missing document would start a new
    // set-up over the existing account.
    faults.Fail(Op::Get, "users/*").Times(1);
    ChooseAccount("Google", "Someone Else");
    EXPECT_THAT(Alerts(), ElementsAre("Error: Check internet connection"));
    DismissAlerts();
    ChooseAccount("Google", "Someone Else");
    // The first name is still the one from the first device, so "Someone Else" has not overwritten
    // it.
    EXPECT_EQ(Read(Me())["first_name"], "Ada");
}

TEST_F(AccountScreen, ThePopupSignsUpWithoutLeavingTheReader)
{
    PutGuestWhoHasRead();
    AppState::currentStoryID = "fox";
    // The popup is shown without a named scene, which is why SceneName() is expected to be empty
    // further down.
    phone->Show("AppScene { SignUpPopup { storyID: 'fox' } }");
    auto* popup = phone->Find<AccountMenu>();
    const QSignalSpy signedIn(popup, &AccountMenu::signedIn);
    const auto bringUp = [&] {
        popup->setVisible(true);
        phone->Wait(0.5); // It takes no taps while it comes up.
    };

    bringUp();
    TapAndWait("Skip");
    EXPECT_FALSE(popup->isVisible());

    bringUp();
    Register();
    Fill("Full name", {"Ada"});
    // Still no scene: the whole sign-up has run inside the popup.
    ASSERT_EQ(phone->SceneName(), "");
    EXPECT_FALSE(popup->isVisible());
    // One signal for both visits, so closing the popup with "Skip" did not send it.
    EXPECT_EQ(signedIn.size(), 1);
    EXPECT_NE(Me(), Guest());
    EXPECT_TRUE(Exists(Me() + episode));
    EXPECT_EQ(AppState::currentStoryID, "fox");
    EXPECT_FALSE(AppState::IsNewUser);
}

} // namespace Zintu::Test
