/*
 * Turns brightness into a cover's opacity: 0.3 gives 0.7, and 0 gives 0.9.
 */
#include "reader/chat/settings/ScreenBrightness.h"

#include "config/AppState.h"

namespace Zintu {

void ScreenBrightness::UpdateBrightness()
{
    constexpr double deepest = 0.9;
    setOpacity(std::clamp(1 - AppState::Brightness(), 0.0, deepest));
}

} // namespace Zintu
