/*
 * Runs due calls from a one-shot timer and frames from an animation, both set going by Wake while
 * something waits.
 */
#include "platform/runtime/SystemClock.h"

namespace Zintu {

SystemClock::SystemClock()
{
    m_sinceStart.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] {
        RunDueCalls();
        Wake();
    });
}

void SystemClock::Wake()
{
    // Rounded up, as a timer that fires early finds nothing due: 1.2 ms left waits 2 ms.
    if (const auto due = NextDue())
        m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(*due - Elapsed(), Duration::zero())));
    if (WantsFrame())
        m_frames.start();
}

void SystemClock::FrameTicker::updateCurrentTime(int milliseconds)
{
    // Starting reports time 0 from inside start(), which is no frame yet.
    const int passed = milliseconds - std::exchange(m_lastFrame, milliseconds);
    // A restart after 480 reports 0, so -480 is dropped and counting begins at 0 again.
    if (passed <= 0)
        return;
    m_clock.RunFrame(passed / 1000.0);
    if (!m_clock.WantsFrame())
        stop();
}

} // namespace Zintu
