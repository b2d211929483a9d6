#include "core/kit/SettleGuard.h"

namespace Zintu {

Routine SettleGuard::Settle()
{
    isSettling = true;
    co_await Wait(duration / 1000.0);
    isSettling = false;
}

} // namespace Zintu
