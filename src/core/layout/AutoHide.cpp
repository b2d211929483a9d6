/*
 * Waits for the set seconds, then makes the item invisible.
 */
#include "core/layout/AutoHide.h"

namespace Zintu {

Routine AutoHide::HideLater()
{
    co_await Wait(time);
    setVisible(false);
}

} // namespace Zintu
