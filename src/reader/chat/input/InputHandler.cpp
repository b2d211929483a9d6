/*
 * Turns taps, and the end of a sound or video, into requests for the next or previous block. Taps
 * pass through CanStep, which refuses them during a short cool-down, and each step goes through
 * BeginStep, which restarts the cool-down and the idle timer and closes the panel. The delayed
 * calls are told apart by name, so cancelling by name before invoking keeps one of each pending.
 */
#include "reader/chat/input/InputHandler.h"

#include "config/AppState.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "reader/haptics/VibrationHandler.h"

namespace Zintu {

namespace {

const QString autoStepCall = QStringLiteral("OnTapAutoBottom");
const QString idleHintCall = QStringLiteral("ShowIdleHint");
const QString coolDownCall = QStringLiteral("CoolDown");
const QString hudWasShownKey = QStringLiteral("showhud");

constexpr double firstCoolDown = 0.2;
constexpr double coolDownTime = 0.1;
constexpr double maxIdleTimeOnPhone = 5;
constexpr double maxIdleTimeElsewhere = 40;

} // namespace

void InputHandler::OnCreate()
{
    CoolDown(firstCoolDown);
    // Opens the panel by itself while the stored value is 0; storing 1 keeps it closed from the
    // next time on.
    hudPanel = Preferences::Current().GetInt(hudWasShownKey) == 0;
    if (hudPanel)
        Preferences::Current().SetInt(hudWasShownKey, 1);
    WatchForIdleness();
}

void InputHandler::OnTapWithPosition(qreal y)
{
    // With a reach of 100, both 100 and -100 open the panel, -101 steps on and 101 steps back.
    if (std::abs(y) <= centreReach)
        OnTapCenter();
    else
        y < 0 ? OnTapBottom() : OnTapTop();
}

void InputHandler::OnTapTop()
{
    if (!CanStep())
        return;
    BeginStep();
    emit previousRequested();
}

void InputHandler::OnTapBottom()
{
    // Comes before the check, so that even a tap that is refused calls off the automatic step.
    CanceInvokeNextBlock();
    if (!CanStep())
        return;
    BeginStep();
    emit nextRequested();
}

void InputHandler::OnTapCenter()
{
    tapToContinue = false;
    hudPanel = true;
    ScreenReader::MoveInto(topBar);
    VibrationHandler::Instance()->Stop();
}

void InputHandler::OnAfterAudioClip(double duration)
{
    // AudioPlayer reports 0 when there is no clip to play, which must not turn into an immediate
    // step.
    if (duration <= 0 || !AppState::AutoTap() || IsMenuOpen())
        return;
    CanceInvokeNextBlock();
    Invoke(autoStepCall, duration, [this] { OnTapAutoBottom(); });
}

void InputHandler::CanceInvokeNextBlock()
{
    CancelInvoke(autoStepCall);
}

void InputHandler::About()
{
    emit aboutOpening();
    storyItem->ShowStoryCover();
    CloseSettings();
}

void InputHandler::Settings()
{
    settings->setVisible(true);
    CloseStoryCover();
}

void InputHandler::OnTapAutoBottom()
{
    // The state is checked again, since a menu may have opened during the wait. The cool-down is
    // not: this call comes only once, and refusing it would end the automatic reading.
    if (!IsActive() || IsMenuOpen())
        return;
    BeginStep();
    emit nextRequested();
}

bool InputHandler::CanStep() const
{
    return IsActive() && !isCoolingDown;
}

bool InputHandler::IsMenuOpen() const
{
    return hudPanel || (blockActions && blockActions->isVisible());
}

void InputHandler::BeginStep()
{
    // Started before the signal goes out, so that a second tap right after is refused.
    CoolDown(coolDownTime);
    hudPanel = false;
    tapToContinue = false;
    WatchForIdleness();
}

void InputHandler::CoolDown(double seconds)
{
    isCoolingDown = true;
    CancelInvoke(coolDownCall);
    Invoke(coolDownCall, seconds, [this] { isCoolingDown = false; });
}

void InputHandler::WatchForIdleness()
{
    CancelInvoke(idleHintCall);
    // hudPanel is read when the time is up, as opening the panel does not cancel this call.
    Invoke(idleHintCall, Services::Current().device->IsMobile() ? maxIdleTimeOnPhone : maxIdleTimeElsewhere,
           [this] { tapToContinue = !hudPanel; });
}

} // namespace Zintu
