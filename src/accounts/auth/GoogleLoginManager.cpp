/*
 * Starts the Google sign-in variants and logs how each one ends. All of them share one
 * `configuration`, whose flags are set anew before a request, and one handler, which passes the
 * outcome to `callback` if there is one.
 */
#include "accounts/auth/GoogleLoginManager.h"

#include "data/Callbacks.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

GoogleSignIn& google()
{
    return *Services::Current().google;
}

} // namespace

void GoogleLoginManager::OnCreate()
{
    configuration = {.webClientId = Services::Current().settings.googleWebClientId, .requestIdToken = true};
}

void GoogleLoginManager::OnSignIn(CallBack onAnswer)
{
    callback = std::move(onAnswer);
    configuration.useGameSignIn = false;
    // The configuration outlives the request. `OnSignInSilently` and `OnGamesSignIn` set only the
    // first two flags, so the email, code and profile ones stay as set here.
    configuration.requestIdToken = configuration.requestEmail = true;
    configuration.requestAuthCode = configuration.requestProfile = true;
    qInfo() << "Calling SignIn";
    google().SignIn(configuration, OnAuthenticationFinished());
}

// Sets no callback of its own, so the outcome is just logged, unless an `OnSignIn` is still
// waiting: its callback then receives it.
void GoogleLoginManager::OnSignInSilently()
{
    configuration.useGameSignIn = false;
    configuration.requestIdToken = true;
    qInfo() << "Calling SignIn Silently";
    google().SignInSilently(configuration, OnAuthenticationFinished());
}

void GoogleLoginManager::OnGamesSignIn()
{
    configuration.useGameSignIn = true;
    configuration.requestIdToken = false;
    qInfo() << "Calling Games SignIn";
    google().SignIn(configuration, OnAuthenticationFinished());
}

void GoogleLoginManager::OnSignOut()
{
    qInfo() << "Calling SignOut";
    google().SignOut();
}

void GoogleLoginManager::OnDisconnect()
{
    qInfo() << "Calling Disconnect";
    google().Disconnect();
}

// Called as a request starts, to build its handler; the code inside runs when the answer arrives.
Answer<GoogleUser> GoogleLoginManager::OnAuthenticationFinished()
{
    return Tie([this](const Result<GoogleUser>& user) {
        if (user.Ok())
            qInfo().noquote() << "Welcome:" << user.Value().displayName + '!';
        else if (user.Failure().code == Error::Code::Cancelled)
            qInfo() << "Canceled";
        else
            qWarning().noquote() << "Got Error:" << int(user.Failure().code) << user.Failure().message;
        // Emptied before the call, so a callback answers one request and may start the next.
        Notify(std::exchange(callback, {}), user.Ok() ? std::optional(user.Value()) : std::nullopt);
    });
}

} // namespace Zintu
