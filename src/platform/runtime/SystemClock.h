#pragma once

#include "platform/runtime/Clock.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

namespace Zintu {

/// The real clock. Its frames are the ticks of Qt's animations, and so follow the display.
class SystemClock final : public Clock {
public:
    SystemClock();

    QDateTime Now() const override { return QDateTime::currentDateTimeUtc(); }

private:
    class FrameTicker final : public QAbstractAnimation {
    public:
        explicit FrameTicker(SystemClock& clock) : m_clock(clock) {}
        int duration() const override { return -1; }

    private:
        void updateCurrentTime(int milliseconds) override;

        SystemClock& m_clock;
        int m_lastFrame = 0;
    };

    Duration Elapsed() const override { return Duration(m_sinceStart.nsecsElapsed() / 1000); }
    void Wake() override;

    QElapsedTimer m_sinceStart;
    QTimer m_timer;
    FrameTicker m_frames{*this};
};

} // namespace Zintu
