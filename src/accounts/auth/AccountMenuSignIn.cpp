/*
 * Takes the user from a form or a provider's button to a signed-in account that has a user
 * document. The entry points check their input or fetch a provider credential, hand it to
 * `FirebaseAuthManager`, and pass the handler from `AwaitSignIn` as the answer. A success reaches
 * `OnAuthenticated`, which looks for the user document and either lets the user in or passes the
 * account to `newUserSetup`. An `Attempt` carries the login type and the fields for a new document
 * along that path. `waitingScreen` covers the menu while an answer is pending.
 */
#include "accounts/auth/AccountMenu.h"
#include "accounts/auth/AccountRules.h"
#include "accounts/auth/AppleLoginManager.h"
#include "accounts/auth/FirebaseAuthManager.h"
#include "accounts/auth/GoogleLoginManager.h"
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

DocumentMap NewUser(const QString& email, const QString& fullName = {})
{
    DocumentMap fields = AccountRules::NameFields(fullName);
    // Apple may withhold the address, so the field is then an explicit null rather than an empty
    // text.
    fields.insert(Config::Email, email.isEmpty() ? QVariant::fromValue(nullptr) : email);
    return fields;
}

void SendVerificationEmail()
{
    Services::Current().auth->SendEmailVerification([](const Result<>& sent) {
        if (sent.Ok())
            Alert("Verification", "Verification email sent.");
    });
}

} // namespace

void AccountMenu::SignUpCreateAccountWithEmailClick()
{
    const QString email = registerEmailInput;
    if (!AcceptsForm(AccountRules::SignUpError(email, registerPasswordInput, registerConfirmPasswordInput)))
        return;

    // A second try, after the first got as far as making the account.
    if (email == m_registeredEmail)
        return FirebaseAuthManager::SignIn(email, registerPasswordInput, AwaitSignIn({Config::Email, NewUser(email)}));

    const Answer<AuthUser> goOn = AwaitSignIn({Config::Email, NewUser(email), true});
    const auto onCreated = Tie([this, email, goOn](const Result<AuthUser>& user) {
        if (user.Ok()) {
            // The captured address is the one the account was made with, even if the field has
            // been edited meanwhile.
            m_registeredEmail = email;
            SendVerificationEmail();
        }
        // Runs for a failure too, and does not wait for the verification email.
        goOn(user);
    });
    FirebaseAuthManager::SignUp(email, registerPasswordInput, onCreated);
}

void AccountMenu::LoginToAccountClick()
{
    if (AcceptsForm(AccountRules::SignInError(loginEmailInput, loginPasswordInput)))
        FirebaseAuthManager::SignIn(loginEmailInput, loginPasswordInput,
                                    AwaitSignIn({Config::Email, NewUser(loginEmailInput)}));
}

void AccountMenu::LoginWithGoogle()
{
    waitingScreen = true;
    GoogleLoginManager::Instance()->OnSignIn(Tie([this](const std::optional<GoogleUser>& account) {
        // Lowered before the check, so that a cancellation leads back to a usable menu.
        // `AwaitSignIn` raises it again for the second stage.
        waitingScreen = false;
        if (!account)
            return;
        FirebaseAuthManager::SignInWithGoogle(account->idToken, account->authCode,
                                              AwaitSignIn({"google", NewUser(account->email, account->displayName)}));
    }));
}

void AccountMenu::LoginWithApple()
{
    waitingScreen = true;
    AppleLoginManager::Instance()->SignInWithApple(
        Tie([this](const std::optional<AppleIdCredential>& credential, const QString& rawNonce) {
            waitingScreen = false;
            if (!credential)
                return;
            const Attempt attempt{"apple", NewUser(credential->email, credential->fullName)};
            FirebaseAuthManager::SignInWithApple(*credential, rawNonce, AwaitSignIn(attempt));
        }));
}

void AccountMenu::SendPasswordEmail()
{
    if (!AcceptsForm(AccountRules::IsValidEmail(forgotPasswordEmailIput) ? "" : "Invalid email"))
        return;
    waitingScreen = true;
    const auto onSent = Tie([this](const Result<>& sent) {
        if (!sent.Ok())
            return ShowErrorMessage("Unable to send recovery email");
        waitingScreen = false;
        BackFromForgotPassword();
        Alert("Success", "Password recovery email sent");
    });
    Services::Current().auth->SendPasswordResetEmail(forgotPasswordEmailIput, onSent);
}

// An empty `error` means a valid form. While a sign-in runs, even a valid form is turned down,
// without a message.
bool AccountMenu::AcceptsForm(const QString& error)
{
    if (IsSigningIn())
        return false; // The cover stops taps, but not the Return key.
    if (!error.isEmpty())
        ShowErrorMessage(error);
    return error.isEmpty();
}

// Lowers `autoLogin` and raises the cover at the call itself, not when the answer comes, so call
// it only when the request follows at once.
Answer<AuthUser> AccountMenu::AwaitSignIn(const Attempt& attempt)
{
    autoLogin = false;
    waitingScreen = true;
    return Tie([this, attempt](const Result<AuthUser>& user) {
        if (user.Ok())
            OnAuthenticated(user.Value().uid, attempt);
        else
            ShowErrorMessage("Error: " + user.Failure().message);
    });
}

void AccountMenu::OnAuthenticated(const QString& userID, const Attempt& attempt)
{
    using Existence = FirestoreManager::Existence;
    const auto onAnswer = Tie([this, userID, attempt](Existence existence) {
        if (existence == Existence::Unknown) {
            AbandonSignIn();
            return ShowErrorMessage("Check internet connection");
        }
        // Asked before trusting `Exists`: a set-up that failed midway may have left a partial
        // document, and letting the user in would skip the rest.
        const bool isUnfinished = newUserSetup->IsUnfinished(userID);
        // With a finished set-up, an existing document leads to the login, and so does a missing
        // one if the attempt has no `newUser`. A Google user without a document goes on to the
        // set-up.
        if (!isUnfinished && (existence == Existence::Exists || !attempt.newUser))
            return OnUserLogin(attempt.loginType);

        panel = NoPanel;
        waitingScreen = false;
        if (isUnfinished)
            return newUserSetup->Resume();
        // `newUser` is set here, because an attempt without it has taken the login branch. The
        // login type must go in, as the set-up reads it back from these fields to choose its
        // questions.
        DocumentMap fields = *attempt.newUser;
        fields.insert(Config::LoginType, attempt.loginType);
        newUserSetup->OnUserNotExist(userID, fields);
    });
    // An account made just now has no document, and a set-up that waited on the server to say so would be left
    // half done by a connection that does not answer.
    if (attempt.isJustMade && attempt.newUser)
        return onAnswer(Existence::Missing);
    FirestoreManager::CheckUserExist(userID, onAnswer);
}

// Enters the path after the credential step, for a user who is signed in already.
void AccountMenu::ResumeSetUp(const AuthUser& user, const QString& loginType)
{
    autoLogin = false;
    waitingScreen = true;
    emit setUpResumed();
    OnAuthenticated(user.uid, {loginType, NewUser(user.email, user.displayName)});
}

void AccountMenu::AbandonSignIn()
{
    // Or the user would skip, or start the app again, signed in to an account that was never set up.
    Services::Current().auth->SignOut();
    // A form that is open stays open, so the user can try again from there.
    if (panel == NoPanel)
        panel = StartingScreen;
}

} // namespace Zintu
