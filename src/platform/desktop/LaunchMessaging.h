#pragma once

#include "platform/runtime/Background.h"
#include "platform/runtime/Tether.h"
#include "platform/services/Messaging.h"

#include <optional>

namespace Zintu {

/// Messaging on a device that no push service reaches: it has no token, and only the message it was started from.
class LaunchMessaging final : public Messaging {
public:
    explicit LaunchMessaging(std::optional<PushMessage> opening) : m_opening(std::move(opening)) {}

    void Start() override
    {
        if (const auto opening = std::exchange(m_opening, std::nullopt))
            Later(m_tether.Tie([this, opening] { emit messageReceived(*opening); }));
    }

private:
    std::optional<PushMessage> m_opening;
    Tether m_tether;
};

} // namespace Zintu
