/*
 * Replaces real time with a counter, `m_elapsed`, that moves only when a test says so. `Advance`
 * jumps from one due call or frame to the next and settles after each, while `RunUntil` lets the
 * counter follow real time. Both step frames through `StepFrame`, which also drives Qt's
 * animations.
 */
#include "support/TestClock.h"

#include "platform/runtime/Background.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace Zintu::Test {

using namespace std::chrono_literals;

namespace {
constexpr auto frameTime = 16ms;
}

void Settle()
{
    // Twice, since what the last answer did (starting an animation, deleting a row) is itself queued.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(PendingWork::Finish(60s)) << "An answer never came.";
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TestClock::TestClock()
{
    m_animations.install();
}

TestClock::~TestClock()
{
    m_animations.uninstall();
}

QDateTime TestClock::Now() const
{
    return QDateTime({2027, 1, 15}, {12, 0}, Qt::UTC).addMSecs(m_elapsed / 1ms);
}

void TestClock::Advance(double seconds)
{
    const Duration end = m_elapsed + std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
    Settle();
    do {
        const bool wasMoving = IsMoving();
        const Duration nextFrame = wasMoving ? m_lastFrame + frameTime : Duration::max();
        // While something moves, 40 ms from a frame at 0 with a call due at 20 stops at 16, 20, 32
        // and 40. The outer `max` keeps a call that is overdue from turning time back.
        m_elapsed = std::max(m_elapsed, std::min({end, nextFrame, NextDue().value_or(end)}));
        // After a rest, the first frame comes a full `frameTime` after movement began.
        if (!wasMoving)
            m_lastFrame = m_elapsed;

        RunDueCalls();
        if (m_elapsed >= nextFrame)
            StepFrame();
        Settle();
    } while (m_elapsed < end);
}

double TestClock::RunUntil(const std::function<bool()>& isDone)
{
    const Duration before = m_elapsed;
    const auto start = std::chrono::steady_clock::now();
    const auto passed = [start] { return std::chrono::round<Duration>(std::chrono::steady_clock::now() - start); };
    // Gives up after a minute, so a caller must check the result or the condition itself.
    while (!isDone() && passed() < 1min) {
        m_elapsed = before + passed();
        RunDueCalls();
        // Late frames are not made up for: 50 ms late still makes one frame, of 16 ms.
        if (m_elapsed >= m_lastFrame + frameTime)
            StepFrame();
        QCoreApplication::processEvents();
    }
    return std::chrono::duration<double>(passed()).count();
}

void TestClock::StepFrame()
{
    ++m_frameCount;
    m_lastFrame = m_elapsed;
    RunFrame(std::chrono::duration<double>(frameTime).count());
    if (m_animations.isRunning())
        m_animations.advance();
}

void TestClock::AnimationDriver::start()
{
    m_startedAt = m_clock.m_elapsed;
    QAnimationDriver::start();
}

} // namespace Zintu::Test
