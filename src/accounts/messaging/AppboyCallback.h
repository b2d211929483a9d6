/*
 * Declares a persistent singleton component with two static callbacks, one for a push notification
 * that arrives and one for a notification that is opened, each given its message as text.
 */
#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"

namespace Zintu {

/// Logs the engagement service's push notifications.
class AppboyCallback : public Zintu::SceneComponent, public Singleton<AppboyCallback> {
    Q_OBJECT
    QML_ELEMENT

public:
    static void PushNotificationReceivedCallback(const QString& message);
    static void PushNotificationOpenedCallback(const QString& message);

protected:
    void OnCreate() override { Persist(); }
    void OnStart() override;
};

} // namespace Zintu
