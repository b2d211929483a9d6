#pragma once

#include "platform/runtime/Clock.h"

#include <algorithm>

namespace Zintu {

/// Tries something again after a wait that doubles with each failure.
class Backoff {
public:
    bool IsWaiting() const { return m_wait != nullptr; }

    void Retry(std::function<void()> call)
    {
        m_wait = Clock::Current().After(m_seconds, [this, call = std::move(call)] {
            m_wait.reset();
            call();
        });
        m_seconds = std::min(2 * m_seconds, longestWait);
    }

    void Reset() { *this = {}; }

private:
    static constexpr double longestWait = 30;

    Clock::Ticket m_wait;
    double m_seconds = 1;
};

} // namespace Zintu
