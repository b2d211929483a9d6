/*
 * Moves between the panels of the account screen and turns button presses into requests to
 * `AccountManager`. Each sign-in passes `Begin`, which checks the input and raises the waiting
 * cover, and ends in `OnSuccess`, which lowers it. Google and Apple have a step in between, where
 * their own manager first delivers a credential. `Open` is the common way to change panels, and it
 * wipes what was typed.
 */
#include "legacy/account/AccountScreen.h"

#include "accounts/auth/AccountRules.h"
#include "config/Config.h"
#include "core/kit/Telling.h"
#include "legacy/hub/Manager.h"

namespace Zintu::Legacy {

void AccountScreen::OnEnable()
{
    Open(Manager::IsLoggedIn ? LogoutScreen : StartScreen);
    connectWithGoogleBtn = Config::OffersGoogleSignIn();
    connectWithAppleBtn = Config::OffersAppleSignIn();
}

void AccountScreen::Open(Panel next)
{
    for (QProperty<QString>* text : {&errorMessageLabel, &emailInputLogin, &passwordInputLogin, &emailInputRegister,
                                     &passwordInputRegister, &confirmPasswordInputRegister})
        text->setValue(QString());
    panel = next;
    Telling::MoveToTitle(this);
}

void AccountScreen::BackPress()
{
    // The logout panel has no start panel behind it while a user is signed in, so going back
    // closes the screen.
    panel.value() == LogoutScreen ? setVisible(false) : Open(StartScreen);
}

bool AccountScreen::Begin(const QString& error)
{
    // The cover doubles as a lock: a second press during a request is dropped, and the message on
    // show stays as it is.
    if (waitingscreen)
        return false;
    errorMessageLabel = error;
    // An error leaves the cover down, so the user can correct the input and try again.
    waitingscreen = error.isEmpty();
    return waitingscreen;
}

void AccountScreen::OnLoginPressFromLoginWtihEmailScreen()
{
    if (Begin(AccountRules::SignInError(emailInputLogin, passwordInputLogin)))
        AccountManager::Instance()->LoginUser(emailInputLogin, passwordInputLogin, OnSuccess());
}

void AccountScreen::OnRegisterPressFromRegisterWithEmailScreen()
{
    if (Begin(AccountRules::SignUpError(emailInputRegister, passwordInputRegister, confirmPasswordInputRegister)))
        AccountManager::Instance()->RegisterUser(emailInputRegister, passwordInputRegister, OnSuccess());
}

void AccountScreen::OnConnectWithGooglePressFromStartScreen()
{
    if (!Begin())
        return;
    GoogleSigningManger::Instance()->OnSignIn(Tie([this](const std::optional<GoogleUser>& account) {
        // Without an account no further request follows, so the cover must drop here. With one it
        // stays up until `OnSuccess` is answered.
        waitingscreen = account.has_value();
        if (account)
            AccountManager::Instance()->LoginWithGoogle(account->idToken, account->authCode, OnSuccess());
    }));
}

void AccountScreen::OnConnectWithApplePressFromStartScreen()
{
    if (!Begin())
        return;
    qInfo() << "OnConnectWithApplePressFromStartScreen";
    const auto onAnswer = Tie([this](const std::optional<AppleIdCredential>& credential, const QString& rawNonce) {
        qInfo() << "OnAppleSignIn  status:" << int(credential.has_value());
        waitingscreen = credential.has_value();
        if (credential)
            AccountManager::Instance()->LoginWithApple(*credential, rawNonce, OnSuccess());
    });
    AppleSignInManager::Instance()->SignInWithApple(onAnswer);
}

AccountManager::CallBack AccountScreen::OnSuccess()
{
    return Tie([this](const std::optional<AuthUser>& user) {
        waitingscreen = false;
        // The panel and its inputs stay after a failure, so the user can try again without typing
        // everything anew.
        if (!user) {
            errorMessageLabel = QString("Operation failed");
            return;
        }
        // Emptying the inputs before hiding leaves no password in the fields; the hub is told
        // last, when the screen is already closed.
        Open(LogoutScreen);
        setVisible(false);
        Manager::Instance()->OnLogin();
    });
}

void AccountScreen::OnLogoutPress()
{
    AccountManager::Instance()->Logout();
    Open(StartScreen);
}

void AccountScreen::OnProfilePress()
{
    setVisible(true);
    Open(LogoutScreen);
}

} // namespace Zintu::Legacy
