#pragma once

#include "platform/runtime/Clock.h"

#include <QAnimationDriver>

namespace Zintu::Test {

/// Waits for every answer that is on its way, and for what those start in turn. No time passes on the clock.
void Settle();

/// A clock that stands still until the test moves it. It drives the QML animations too.
class TestClock final : public Clock {
public:
    TestClock();
    ~TestClock() override;

    QDateTime Now() const override;

    /// Lets time pass, frame by frame while something moves and in one jump while nothing does.
    void Advance(double seconds);
    /// Lets real time pass, without waiting for answers, until `isDone` or for a minute. Returns the seconds it took.
    double RunUntil(const std::function<bool()>& isDone);
    int FrameCount() const { return m_frameCount; }
    /// Whether anything asks for frames.
    bool IsMoving() const { return WantsFrame() || m_animations.isRunning(); }

private:
    class AnimationDriver final : public QAnimationDriver {
    public:
        explicit AnimationDriver(const TestClock& clock) : m_clock(clock) {}
        qint64 elapsed() const override { return (m_clock.m_elapsed - m_startedAt).count() / 1000; }

    private:
        void start() override;

        const TestClock& m_clock;
        Duration m_startedAt{};
    };

    Duration Elapsed() const override { return m_elapsed; }
    void StepFrame();

    int m_frameCount = 0;
    Duration m_elapsed{};
    Duration m_lastFrame{};
    AnimationDriver m_animations{*this};
};

} // namespace Zintu::Test
