#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace Zintu {

/// The id under which the engagement service knows this device.
class EngagementId : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, text)

protected:
    void OnCreate() override { text = Services::Current().engagement->InstallTrackingId(); }
};

} // namespace Zintu
