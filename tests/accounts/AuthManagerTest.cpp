/*
 * Checks how nonces are made and what signing out, deleting an account and updating the push token
 * leave behind. The account tests sign in through the screen, call the managers or tap "Log out",
 * and then compare the static state with the stored documents.
 */
#include "accounts/AccountsTest.h"
#include "accounts/auth/FirebaseAuthManager.h"
#include "accounts/auth/Nonce.h"
#include "accounts/messaging/FirebaseMessaging.h"

namespace Zintu::Test {

using AuthManager = AccountsTest;

TEST(Nonce, IsDrawnFromItsAlphabetAndHashedWithSha256)
{
    // The alphabet has no capital W. At 4000 characters a stray one is likely to show.
    EXPECT_TRUE(QRegularExpression("^[0-9A-VX-Za-z._-]{4000}$").match(Nonce::Generate(4000)).hasMatch());
    EXPECT_THROW(Nonce::Generate(0), std::invalid_argument);
    EXPECT_EQ(Nonce::Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(AuthManager, SigningOutLeavesNothingOfTheAccountInForce)
{
    Launch();
    LogIn("admin@zintu.example");
    // These values differ from the defaults, so that a reset can be told from a value that was
    // never set.
    Config::SetUserType("admin");
    AppState::age = 40;
    AppState::mystories = {"europa"};
    AppState::tokenUpdated = true;
    phone->Wait(10);
    phone->Tap("Settings");
    TapAndWait("Log out");

    EXPECT_EQ(phone->SceneName(), "LoginScene");
    EXPECT_FALSE(Services::Current().auth->CurrentUser());
    EXPECT_EQ(Me(), Guest());
    EXPECT_EQ(Config::userType, Config::UserType::USER);
    EXPECT_EQ(AppState::age, 0);
    EXPECT_TRUE(AppState::mystories.isEmpty());
    EXPECT_FALSE(AppState::tokenUpdated);
    EXPECT_EQ(AppState::GetEmail(), "");
    // The way of signing in is still known after the sign-out.
    EXPECT_EQ(FirebaseAuthManager::GetLoginType(), "email");

    LogIn();
    EXPECT_EQ(Config::UserID, "sample-reader");
}

TEST_F(AuthManager, TheDocumentsGoOnlyWithTheAccount)
{
    Launch();
    LogIn();
    // The first deletion fails at the account, and the documents must then stay. The second
    // removes both.
    faults.Fail(Op::DeleteUser).Times(1);
    for (const bool succeeds : {false, true}) {
        std::optional<bool> answer;
        FirebaseAuthManager::DeleteAccount([&](bool isDeleted) { answer = isDeleted; });
        EXPECT_EQ(Exists("users/sample-reader"), !succeeds);
        EXPECT_EQ(answer, succeeds);
    }
    EXPECT_THAT(Alerts(), testing::ElementsAre("Failed: The request failed."));
}

TEST_F(AuthManager, ThePushTokenIsWrittenUntilThatHasWorked)
{
    const auto writesOfUpdate = [this] {
        faults.ForgetRequests();
        FirebaseMessaging::UpdateToken();
        Settle();
        return faults.Requests(Op::Writes).size();
    };
    EXPECT_EQ(writesOfUpdate(), 0) << "There is no token yet.";

    Launch();
    faults.Fail(Op::Writes);
    EXPECT_GT(writesOfUpdate(), 0);
    faults.Clear();
    // The failed attempt must not count as done. After this one has worked, the next call writes
    // nothing.
    EXPECT_GT(writesOfUpdate(), 0);
    EXPECT_EQ(writesOfUpdate(), 0);
    EXPECT_EQ(Read(Me())["token"], AppState::Token);
}

} // namespace Zintu::Test
