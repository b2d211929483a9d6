#pragma once

#include "platform/services/Result.h"

namespace Zintu {

/// The account that the user chose in Google's dialog.
struct GoogleUser {
    QString idToken;
    QString authCode;
    QString displayName;
    QString email;
};

/// What a Google sign-in asks for.
struct GoogleConfiguration {
    QString webClientId;
    bool useGameSignIn = false;
    bool requestIdToken = false;
    bool requestEmail = false;
    bool requestAuthCode = false;
    bool requestProfile = false;
};

/// Google Sign-In. A dialog that the user closes answers `Cancelled`.
class GoogleSignIn {
public:
    virtual ~GoogleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void SignIn(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) = 0;
    virtual void SignInSilently(const GoogleConfiguration& configuration, Answer<GoogleUser> answer) = 0;
    virtual void SignOut() = 0;
    virtual void Disconnect() = 0;
};

/// What Apple answers. The name and the e-mail come only with an account's first sign-in.
struct AppleIdCredential {
    QByteArray identityToken;
    QByteArray authorizationCode;
    QString fullName;
    QString email;
};

/// Sign in with Apple, asking for the name and the e-mail. A sheet that the user closes answers `Cancelled`.
class AppleSignIn {
public:
    virtual ~AppleSignIn() = default;

    virtual bool IsSupported() const = 0;
    virtual void SignIn(const QString& hashedNonce, Answer<AppleIdCredential> answer) = 0;
};

} // namespace Zintu
