/*
 * Starts one routine for a press, which steps for as long as the button is down; a release or an
 * early drag ends it.
 */
#include "legacy/reader/InputManager.h"

#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

namespace {

constexpr double firstRepeat = 1;
constexpr double repeat = 0.1;

} // namespace

void InputManager::OnCreate()
{
    if (!Services::Current().device->IsMobile())
        setAcceptedMouseButtons(Qt::LeftButton);
}

void InputManager::mousePressEvent(QMouseEvent* event)
{
    if (IsFromTouch(event)) {
        event->ignore();
        return;
    }
    firstPressPos = m_point = event->position();
    m_isHeld = false;
    StartRoutine(StepWhileHeld());
}

void InputManager::mouseMoveEvent(QMouseEvent* event)
{
    m_point = event->position();
    // Once it has stepped, a move no longer stops it, and crossing the middle of the page turns
    // its direction.
    if (!m_isHeld && IsDrag(firstPressPos, m_point))
        StopRoutines();
}

void InputManager::mouseReleaseEvent(QMouseEvent* event)
{
    StopRoutines();
    if (IsActive() && event->position() == firstPressPos)
        TapAt(firstPressPos);
}

Routine InputManager::StepWhileHeld()
{
    // Held for 1.25 seconds, the button steps at about 1, 1.1 and 1.2 seconds.
    for (double nextTime = firstRepeat;; nextTime = repeat) {
        co_await Wait(nextTime);
        m_isHeld = true;
        StepAt(m_point);
    }
}

} // namespace Zintu::Legacy
