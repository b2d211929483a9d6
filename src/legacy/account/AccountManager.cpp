/*
 * Passes sign-in requests to the shared authentication adapters and keeps the older scene
 * informed. Each request goes through `Await`, which logs the outcome, stores the address, calls
 * back and reports the event. Separately, every change of the authentication state runs
 * `AuthStateChanged`, which compares the user with the last one seen and updates
 * `Manager::IsLoggedIn`. `InitializeFirebase` must run first to connect that path.
 */
#include "legacy/account/AccountManager.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "config/AppState.h"
#include "legacy/account/AuthLog.h"
#include "legacy/analytics/Events.h"
#include "legacy/hub/Manager.h"
#include "platform/runtime/Background.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

void AccountManager::InitializeFirebase()
{
    const Auth* auth = Services::Current().auth.get();
    // Remembered before the first `AuthStateChanged`, which then finds the same user before and
    // after and so reports an automatic login.
    user = auth->CurrentUser();
    connect(auth, &Auth::stateChanged, this, &AccountManager::AuthStateChanged, Qt::UniqueConnection);
    // Later, so that the hub, which starts with us, has subscribed.
    Later(Tie([this] { AuthStateChanged(); }));
}

void AccountManager::AuthStateChanged()
{
    const std::optional<AuthUser> before = std::exchange(user, Services::Current().auth->CurrentUser());
    FirebaseAuthManager::LogChange(before, user);
    // A fresh sign-in has no equal user before it, so it is left to `Await` to report.
    if (user && user == before)
        Events::AccountEvent(Events::login_status_autoLogin, FirebaseAuthManager::GetLoginType());
    // Set before the signal, so that listeners read the new value.
    Manager::IsLoggedIn = user.has_value();
    emit onFirebaseStateChange();
}

void AccountManager::RegisterUser(const QString& email, const QString& password, CallBack callback)
{
    const Attempt attempt{Events::login_type_email, "CreateUserWithEmailAndPasswordAsync", true};
    FirebaseAuthManager::SignUp(email, password, Await(attempt, std::move(callback)));
}

void AccountManager::LoginUser(const QString& email, const QString& password, CallBack callback)
{
    const Attempt attempt{Events::login_type_email, "SignInWithEmailAndPasswordAsync"};
    FirebaseAuthManager::SignIn(email, password, Await(attempt, std::move(callback)));
}

void AccountManager::LoginWithGoogle(const QString& idToken, const QString& accessToken, CallBack callback)
{
    FirebaseAuthManager::SignInWithGoogle(idToken, accessToken,
                                          Await({Events::login_type_google}, std::move(callback)));
}

void AccountManager::LoginWithApple(const AppleIdCredential& credential, const QString& rawNonce, CallBack callback)
{
    qInfo() << "LoginWithApple  ";
    FirebaseAuthManager::SignInWithApple(credential, rawNonce, Await({Events::login_type_apple}, std::move(callback)));
}

void AccountManager::Logout()
{
    Services::Current().auth->SignOut();
    Events::AccountEvent(Events::login_status_logout, FirebaseAuthManager::GetLoginType());
}

Answer<AuthUser> AccountManager::Await(const Attempt& attempt, CallBack callback)
{
    return Tie([attempt, callback = std::move(callback)](const Result<AuthUser>& result) {
        const auto success =
            attempt.isRegistration ? "Firebase user created successfully" : "User signed in successfully";
        // A failure ends here: the caller gets no user, and neither the stored address nor the
        // login type changes.
        if (!LogOutcome(result, success, attempt.request))
            return callback(std::nullopt);

        const AuthUser& signedIn = result.Value();
        if (attempt.loginType == Events::login_type_google)
            qInfo().noquote() << "EMAIL:" << signedIn.email;
        // Apple's adapter has stored the address.
        if (attempt.loginType != Events::login_type_apple)
            AppState::SetEmail(signedIn.email);
        callback(signedIn);
        FirebaseAuthManager::SetLoginType(attempt.loginType);
        // A provider's sign-in can also create the account: a first Google login has
        // `isRegistration` false but `isNew` true, and is reported as a registration.
        const bool isNew = attempt.isRegistration || signedIn.isNew;
        Events::AccountEvent(isNew ? Events::login_status_register : Events::login_status_login, attempt.loginType);
    });
}

} // namespace Zintu::Legacy
