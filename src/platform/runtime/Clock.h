#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Zintu {

/// The one source of time: delays, frames and "now". While a clock lives, it is the `Current` one.
class Clock {
public:
    /// Keeps a scheduled call alive. Dropping it cancels the call.
    using Ticket = std::shared_ptr<void>;

    virtual ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& Current();

    /// The time of day, in UTC.
    virtual QDateTime Now() const = 0;
    /// Seconds since the clock was made; never runs backwards.
    double Seconds() const { return std::chrono::duration<double>(Elapsed()).count(); }

    [[nodiscard]] Ticket After(double seconds, std::function<void()> call);
    /// Calls once, in the next frame, with the seconds that frame took. Frames run only while someone waits for one.
    [[nodiscard]] Ticket OnNextFrame(std::function<void(double)> call);

protected:
    using Duration = std::chrono::microseconds;

    Clock();

    virtual Duration Elapsed() const = 0;
    /// Something was scheduled.
    virtual void Wake() {}

    std::optional<Duration> NextDue();
    bool WantsFrame() const { return !m_frameCalls.empty(); }
    void RunDueCalls();
    void RunFrame(double seconds);

private:
    std::multimap<Duration, std::weak_ptr<std::function<void()>>> m_calls;
    std::vector<std::weak_ptr<std::function<void(double)>>> m_frameCalls;
};

} // namespace Zintu
