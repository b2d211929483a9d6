#pragma once

#include "platform/services/Result.h"

#include <QObject>

#include <optional>

namespace Zintu {

/// An account that is signed in.
struct AuthUser {
    QString uid;
    QString email;
    QString displayName;
    bool isNew = false; ///< In the answer to a sign-in with a credential: that sign-in made the account.

    bool operator==(const AuthUser& other) const
    {
        return uid == other.uid && email == other.email && displayName == other.displayName;
    }
};

/// What Google or Apple gave as proof of who the user is.
struct Credential {
    enum class Provider { Google, Apple };

    Provider provider = Provider::Google;
    QString idToken;
    QString accessToken; ///< Google's access token, or Apple's authorization code.
    QString rawNonce;    ///< Apple only.
};

/// Accounts, and the one user who is signed in on this device and remembered between runs.
class Auth : public QObject {
    Q_OBJECT

public:
    /// Known from construction on, also offline.
    virtual std::optional<AuthUser> CurrentUser() const = 0;

    virtual void CreateUser(const QString& email, const QString& password, Answer<AuthUser> answer) = 0;
    virtual void SignIn(const QString& email, const QString& password, Answer<AuthUser> answer) = 0;
    virtual void SignInWithCredential(const Credential& credential, Answer<AuthUser> answer) = 0;
    /// Makes an account that has no address, and cannot be signed in to again.
    virtual void SignInAnonymously(Answer<AuthUser> answer) = 0;
    virtual void SignOut() = 0;

    virtual void SendEmailVerification(Answer<> answer) = 0;
    virtual void SendPasswordResetEmail(const QString& email, Answer<> answer) = 0;
    virtual void DeleteCurrentUser(Answer<> answer) = 0;

signals:
    /// The current user changed. For a sign-in, this comes before its answer.
    void stateChanged();
};

} // namespace Zintu
