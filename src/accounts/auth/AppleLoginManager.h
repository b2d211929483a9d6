#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"
#include "platform/services/SignInProviders.h"

#include <optional>

namespace Zintu {

/// Obtains an Apple ID credential, with a fresh nonce each time, for whichever screen then signs in with it.
class AppleLoginManager : public Zintu::SceneComponent, public Singleton<AppleLoginManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Receives no credential for a failure and for a cancellation.
    using CallBack = std::function<void(const std::optional<AppleIdCredential>&, const QString& rawNonce)>;

    /// Replaces the callback of a request that is still running.
    void SignInWithApple(CallBack onAnswer);

protected:
    void OnCreate() override { Persist(); }

private:
    void Finish(const std::optional<AppleIdCredential>& credential = {}, const QString& rawNonce = {});

    CallBack callback;
};

} // namespace Zintu
