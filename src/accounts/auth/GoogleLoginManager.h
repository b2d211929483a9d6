#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"
#include "platform/services/SignInProviders.h"

#include <optional>

namespace Zintu {

/// Obtains a Google account's tokens, for whichever screen then signs in with them.
class GoogleLoginManager : public Zintu::SceneComponent, public Singleton<GoogleLoginManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Receives no user for a failure and for a cancellation.
    using CallBack = std::function<void(const std::optional<GoogleUser>&)>;

    /// Replaces the callback of a request that is still running.
    void OnSignIn(CallBack onAnswer);
    Q_INVOKABLE void OnSignInSilently();
    Q_INVOKABLE void OnGamesSignIn();
    Q_INVOKABLE void OnSignOut();
    Q_INVOKABLE void OnDisconnect();

protected:
    void OnCreate() override;

private:
    Answer<GoogleUser> OnAuthenticationFinished();

    GoogleConfiguration configuration;
    CallBack callback;
};

} // namespace Zintu
