#pragma once

#include "accounts/auth/AppleLoginManager.h"
#include "accounts/auth/GoogleLoginManager.h"
#include "platform/services/Auth.h"

namespace Zintu::Legacy {

// The older generation signs in through the same adapters as the current one.
using AppleSignInManager = AppleLoginManager;
using GoogleSigningManger = GoogleLoginManager;

/// The older scene's door to authentication: it keeps `Manager::IsLoggedIn` in step, and reports each sign-in.
class AccountManager : public Zintu::SceneComponent, public SingeltonBase<AccountManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Receives no user for a failure.
    using CallBack = std::function<void(const std::optional<AuthUser>&)>;

    void InitializeFirebase();

    void RegisterUser(const QString& email, const QString& password, CallBack callback);
    void LoginUser(const QString& email, const QString& password, CallBack callback);
    void LoginWithGoogle(const QString& idToken, const QString& accessToken, CallBack callback);
    void LoginWithApple(const AppleIdCredential& credential, const QString& rawNonce, CallBack callback);
    void Logout();

signals:
    /// Raised once soon after the start, and on every sign-in and sign-out.
    void onFirebaseStateChange();

protected:
    void OnCreate() override { Persist(); }

private:
    /// How a request is logged and reported.
    struct Attempt {
        QString loginType;
        QString request = "SignInWithCredentialAsync";
        bool isRegistration = false;
    };

    void AuthStateChanged();
    Answer<AuthUser> Await(const Attempt& attempt, CallBack callback);

    std::optional<AuthUser> user; ///< The last one seen.
};

} // namespace Zintu::Legacy
