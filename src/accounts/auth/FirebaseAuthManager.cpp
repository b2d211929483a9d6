/*
 * Passes sign-in requests on to the authentication service and tells the app who is signed in.
 * Requests answer their caller directly, while the service's `stateChanged` signal separately
 * leads to `AuthStateChanged`, which updates `user` and `AppState::IsLoggedIn` and then tells the
 * subscribers. `OnStart` queues one such report itself, so that subscribers hear of the state even
 * when nothing changes. Logging out and deleting an account also clear what the app stores about
 * the user.
 */
#include "accounts/auth/FirebaseAuthManager.h"

#include "accounts/auth/GoogleLoginManager.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

const QString loginTypeKey = "logintype";

Auth& auth()
{
    return *Services::Current().auth;
}

} // namespace

void FirebaseAuthManager::OnStart()
{
    Services::Current().analytics->SetCollectionEnabled(true);
    InitializeFirebase();
}

void FirebaseAuthManager::InitializeFirebase()
{
    qInfo() << "InitializeFirebaset ";
    user = auth().CurrentUser();
    connect(&auth(), &Auth::stateChanged, this, &FirebaseAuthManager::AuthStateChanged);
    // Later, so that the screens which start with us have subscribed.
    Later(Tie([this] { AuthStateChanged(); }));
}

void FirebaseAuthManager::AuthStateChanged()
{
    qInfo().noquote() << "AuthStateChanged" << (user ? user->uid : QString());
    // Takes the new state and keeps the old one for the log in a single step.
    const std::optional<AuthUser> before = std::exchange(user, auth().CurrentUser());
    LogChange(before, user);
    AppState::IsLoggedIn = user.has_value();
    // The flags are set before the signal, so a subscriber that reads them sees the state it is
    // being told of.
    m_hasReported = true;
    emit onFirebaseStateChange(user);
}

// The same user before and now logs "Signed in else", a new or different one "Signed in". No user
// on either side logs nothing.
void FirebaseAuthManager::LogChange(const std::optional<AuthUser>& before, const std::optional<AuthUser>& now)
{
    if (now)
        qInfo().noquote() << (now == before ? "Signed in else " : "Signed in") << now->uid;
    else if (before)
        qInfo().noquote() << "Signed out" << before->uid;
}

void FirebaseAuthManager::SetLoginType(const QString& type)
{
    Preferences::Current().SetString(loginTypeKey, type);
}

QString FirebaseAuthManager::GetLoginType()
{
    return Preferences::Current().GetString(loginTypeKey);
}

void FirebaseAuthManager::SignUp(const QString& email, const QString& password, Answer<AuthUser> callback)
{
    auth().CreateUser(email, password, std::move(callback));
}

void FirebaseAuthManager::SignIn(const QString& email, const QString& password, Answer<AuthUser> callback)
{
    auth().SignIn(email, password, std::move(callback));
}

void FirebaseAuthManager::SignInWithGoogle(const QString& idToken, const QString& accessToken,
                                           Answer<AuthUser> callback)
{
    auth().SignInWithCredential({Credential::Provider::Google, idToken, accessToken}, std::move(callback));
}

void FirebaseAuthManager::SignInWithApple(const AppleIdCredential& credential, const QString& rawNonce,
                                          Answer<AuthUser> callback)
{
    // Apple's tokens arrive as bytes. The raw nonce goes along to be checked against the hash in
    // the identity token.
    auth().SignInWithCredential({Credential::Provider::Apple, QString::fromUtf8(credential.identityToken),
                                 QString::fromUtf8(credential.authorizationCode), rawNonce},
                                std::move(callback));
}

void FirebaseAuthManager::Logout()
{
    qInfo() << "SignOut";
    // Read first, because signing out leads to `AuthStateChanged`, which clears the flag, and the
    // Google sign-out below depends on it.
    const bool wasLoggedIn = AppState::IsLoggedIn;
    AppState::ForgetUser();
    Preferences::Current().SetInt(AppState::LoginKey, 0);
    auth().SignOut();
    if (wasLoggedIn && Services::Current().device->GetPlatform() == Platform::Android)
        GoogleLoginManager::Instance()->OnSignOut();
    AppState::DeletePrefsData();
    Preferences::Current().DeleteKey("showhud");
}

void FirebaseAuthManager::DeleteAccount(Outcome callback)
{
    // The ID is copied now, since the answer comes when the account is gone and `Config::UserID`
    // may have changed. The documents go only after the account does, so a refused deletion leaves
    // them whole.
    auth().DeleteCurrentUser([userID = Config::UserID, callback = std::move(callback)](const Result<>& deleted) {
        if (deleted.Ok()) {
            FirestoreManager::DeleteUser(userID);
        } else {
            qWarning().noquote() << deleted.Failure().message;
            Alert("Failed", deleted.Failure().message);
        }
        Notify(callback, deleted.Ok());
    });
}

} // namespace Zintu
