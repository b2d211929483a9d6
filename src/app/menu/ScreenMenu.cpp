/*
 * Each press first marks its tab as selected and then has the ScreensHandler show the matching
 * screen, so screensHandler must be set before the first press.
 */
#include "app/menu/ScreenMenu.h"

#include "app/menu/ScreensHandler.h"

namespace Zintu {

void ScreenMenu::HomePress()
{
    selectedTab = Tab::Home;
    screensHandler->OnHomePress();
}

void ScreenMenu::ExplorePress()
{
    selectedTab = Tab::Explore;
    screensHandler->OnExplorePress();
}

void ScreenMenu::ProfilePress()
{
    selectedTab = Tab::Profile;
    screensHandler->OnProfilePress();
}

void ScreenMenu::SettingsPress()
{
    selectedTab = Tab::Settings;
    screensHandler->OnSettingsPress();
}

} // namespace Zintu
