#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"
#include "platform/services/Messaging.h"

namespace Zintu {

/// Receives this device's push token and its messages, and parks both in `AppState`. Each scene carries one.
class FirebaseMessaging : public Zintu::SceneComponent, public Singleton<FirebaseMessaging> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Stores the token in the current user's document, unless that has it from this run.
    static void UpdateToken();

    /// Opens the scene that shows this device's engagement id.
    Q_INVOKABLE void nextScene();

protected:
    void OnStart() override;

private:
    static void OnMessageReceived(const PushMessage& message);
};

} // namespace Zintu
