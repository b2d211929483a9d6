/*
 * Drives the authentication service directly, without `AccountManager`, and writes the results to
 * the log. The buttons only send requests; what is shown changes through `AuthStateChanged`, which
 * the service's signal calls and `OnStart` calls once itself. It keeps the last user seen to log
 * the change.
 */
#include "legacy/account/SignInTest.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "legacy/account/AuthLog.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

Auth& auth()
{
    return *Services::Current().auth;
}

void SignInTestAccount(Answer<AuthUser> answer)
{
    const Settings& settings = Services::Current().settings;
    auth().SignIn(settings.testEmail, settings.testPassword, std::move(answer));
}

} // namespace

void SignInTest::OnStart()
{
    Services::Current().analytics->SetCollectionEnabled(true);
    qInfo() << "InitializeFirebaset ";
    // Read before the first `AuthStateChanged`, so a user remembered from an earlier run is not
    // logged as a change from nobody.
    user = auth().CurrentUser();
    connect(&auth(), &Auth::stateChanged, this, &SignInTest::AuthStateChanged);
    AuthStateChanged();
}

void SignInTest::AuthStateChanged()
{
    // `userID` is renewed at the end, so this line still shows the previous user.
    qInfo().noquote() << "AuthStateChanged" << userID.value();
    const std::optional<AuthUser> before = std::exchange(user, auth().CurrentUser());
    FirebaseAuthManager::LogChange(before, user);
    userID = user.value_or(AuthUser()).uid;
}

void SignInTest::signinanom()
{
    // The answer captures nothing of this object, so it may arrive after the harness is gone.
    auth().SignInAnonymously([](const Result<AuthUser>& result) {
        LogOutcome(result, "User signed in successfully", "SignInAnonymouslyAsync");
    });
}

void SignInTest::signup()
{
    SignInTestAccount([](const Result<AuthUser>& result) {
        LogOutcome(result, "Firebase user created successfully", "CreateUserWithEmailAndPasswordAsync");
    });
}

void SignInTest::login()
{
    SignInTestAccount([](const Result<AuthUser>& result) {
        const bool isCancelled = !result.Ok() && result.Failure().code == Error::Code::Cancelled;
        const QString prefix = isCancelled ? "sign in " : " sing in ";
        LogOutcome(result, "Firebase user sign in successfully", prefix + "CreateUserWithEmailAndPasswordAsync");
    });
}

void SignInTest::logout()
{
    auth().SignOut();
}

} // namespace Zintu::Legacy
