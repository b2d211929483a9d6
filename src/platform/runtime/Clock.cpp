#include "platform/runtime/Clock.h"

#include <algorithm>

namespace Zintu {

namespace {

Clock* current = nullptr;

// Some delays come from content. No run lasts this long, and it keeps the sums below from overflowing.
constexpr double longestDelay = 20 * 24 * 3600;

} // namespace

Clock::Clock()
{
    Q_ASSERT(!current);
    current = this;
}

Clock::~Clock()
{
    current = nullptr;
}

Clock& Clock::Current()
{
    Q_ASSERT(current);
    return *current;
}

Clock::Ticket Clock::After(double seconds, std::function<void()> call)
{
    const std::chrono::duration<double> delay(seconds > 0 ? std::min(seconds, longestDelay) : 0);
    auto ticket = std::make_shared<std::function<void()>>(std::move(call));
    m_calls.emplace(Elapsed() + std::chrono::round<Duration>(delay), ticket);
    Wake();
    return ticket;
}

Clock::Ticket Clock::OnNextFrame(std::function<void(double)> call)
{
    auto ticket = std::make_shared<std::function<void(double)>>(std::move(call));
    m_frameCalls.push_back(ticket);
    Wake();
    return ticket;
}

std::optional<Clock::Duration> Clock::NextDue()
{
    while (!m_calls.empty() && m_calls.begin()->second.expired())
        m_calls.erase(m_calls.begin());
    return m_calls.empty() ? std::nullopt : std::optional(m_calls.begin()->first);
}

void Clock::RunDueCalls()
{
    // Taken out first, so that what these calls schedule waits for the next turn, however short its delay.
    std::vector<std::weak_ptr<std::function<void()>>> due;
    const auto end = m_calls.upper_bound(Elapsed());
    for (auto it = m_calls.begin(); it != end; it = m_calls.erase(it))
        due.push_back(std::move(it->second));

    for (const auto& ticket : due) {
        if (const auto call = ticket.lock())
            (*call)();
    }
}

void Clock::RunFrame(double seconds)
{
    for (const auto& ticket : std::exchange(m_frameCalls, {})) {
        if (const auto call = ticket.lock())
            (*call)(seconds);
    }
}

} // namespace Zintu
