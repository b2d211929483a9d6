/*
 * Follows one finger from press to release, by touch or by a mouse in its place. Both end in
 * `Follow()`, which keeps `m_point` up to date for the routine that counts how long the finger
 * rests.
 */
#include "legacy/reader/MobileInput.h"

#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

constexpr double maxTimer = 1.5;

} // namespace

void MobileInput::OnCreate()
{
    setAcceptTouchEvents(true);
    if (Services::Current().device->IsMobile())
        setAcceptedMouseButtons(Qt::LeftButton);
}

void MobileInput::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        return StopRoutines();
    if (event->type() == QEvent::TouchBegin)
        m_finger = event->point(0).id();
    // This is null when the event does not carry the tracked finger, so other fingers change
    // nothing.
    if (const QEventPoint* finger = event->pointById(m_finger))
        Follow(*finger);
}

void MobileInput::Follow(const QEventPoint& finger)
{
    m_point = finger.position();
    if (finger.state() == QEventPoint::Pressed) {
        startPos = m_point;
        isSwipe = isHold = false;
        StartRoutine(StepWhileStill());
    } else if (finger.state() == QEventPoint::Released) {
        StopRoutines();
        if (IsActive() && !isSwipe)
            TapAt(m_point);
    } else if (!isHold && !isSwipe && IsDrag(startPos, m_point)) {
        // It scrolls the page where there is more of it, and steps nowhere, also when it comes to rest.
        isSwipe = true;
        StopRoutines();
    }
}

Routine MobileInput::StepWhileStill()
{
    // Only frames in which the finger stays put use up the 1.5 seconds. A moving frame pauses the
    // count without refilling it.
    for (double timer = maxTimer;;) {
        const QPointF before = m_point;
        const double seconds = co_await NextFrame();
        if (m_point == before)
            timer -= seconds;
        if (timer >= 0)
            continue;
        // Refilled, so the next step takes another 1.5 seconds of rest.
        timer = maxTimer;
        isHold = true;
        TapAt(m_point);
    }
}

} // namespace Zintu::Legacy
