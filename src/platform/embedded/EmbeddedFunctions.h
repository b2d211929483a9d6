#pragma once

#include "platform/services/Functions.h"

#include <memory>

namespace Zintu {

class Device;
class EmbeddedMessaging;

/// The one callable function of the embedded backend, "sendNotification". It pushes its other keys to its `tokens`.
class EmbeddedFunctions final : public Functions {
public:
    EmbeddedFunctions(std::shared_ptr<EmbeddedMessaging> messaging, const Device& device)
        : m_messaging(std::move(messaging)), m_device(device)
    {
    }

    void Call(const QString& name, const QVariantMap& data, Answer<QVariant> answer) override;

private:
    std::shared_ptr<EmbeddedMessaging> m_messaging;
    const Device& m_device;
};

} // namespace Zintu
