/*
 * Sets the parent's `color` property on enabling; it therefore needs a parent.
 */
#include "core/layout/ThemeMode.h"

#include "config/AppState.h"

namespace Zintu {

void ThemeMode::OnEnable()
{
    parentItem()->setProperty("color", AppState::DarkMode() ? darkMode.value() : lightMode.value());
}

} // namespace Zintu
