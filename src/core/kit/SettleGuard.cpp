/*
 * Stops the running wait before starting another, so an earlier one cannot end the settling.
 */
#include "core/kit/SettleGuard.h"

namespace Zintu {

void SettleGuard::Settle()
{
    StopRoutines();
    StartRoutine(WaitForPause());
}

Routine SettleGuard::WaitForPause()
{
    isSettling = true;
    co_await Wait(duration / 1000.0);
    isSettling = false;
}

} // namespace Zintu
