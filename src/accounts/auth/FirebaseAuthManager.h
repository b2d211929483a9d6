#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"
#include "platform/services/Auth.h"
#include "platform/services/SignInProviders.h"

namespace Zintu {

/// The app's door to authentication: it keeps `AppState::IsLoggedIn` in step with it, and signs users in and out.
class FirebaseAuthManager : public Zintu::SceneComponent, public Singleton<FirebaseAuthManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether the first `onFirebaseStateChange` has been raised. A screen that comes later reads `user` instead.
    bool HasReported() const { return m_hasReported; }

    /// Logs what a change of the authentication state came to.
    static void LogChange(const std::optional<AuthUser>& before, const std::optional<AuthUser>& now);
    static void SetLoginType(const QString& type);
    static QString GetLoginType();

    // These only hand over the outcome: what follows a sign-in is up to the screen.
    static void SignUp(const QString& email, const QString& password, Answer<AuthUser> callback);
    static void SignIn(const QString& email, const QString& password, Answer<AuthUser> callback);
    static void SignInWithGoogle(const QString& idToken, const QString& accessToken, Answer<AuthUser> callback);
    static void SignInWithApple(const AppleIdCredential& credential, const QString& rawNonce,
                                Answer<AuthUser> callback);

    /// Makes the user a guest again, with nothing left of what the account was allowed.
    static void Logout();
    /// A failure is told in an alert. A success is answered while the user's documents are still being deleted.
    static void DeleteAccount(Outcome callback);

    std::optional<AuthUser> user; ///< The last one seen.

signals:
    /// Raised once soon after the start, and on every sign-in and sign-out.
    void onFirebaseStateChange(const std::optional<Zintu::AuthUser>& user);

protected:
    void OnCreate() override { Persist(); }
    void OnStart() override;

private:
    void InitializeFirebase();
    void AuthStateChanged();

    bool m_hasReported = false;
};

} // namespace Zintu
