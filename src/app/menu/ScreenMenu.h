/*
 * A tab bar for QML that keeps the selected tab and passes each press on to a ScreensHandler.
 */
#pragma once

#include "platform/runtime/SceneComponent.h"

// The handler's header includes this one, so the class is only declared here, and the code that
// moc generates gets the full type from this include.
Q_MOC_INCLUDE("app/menu/ScreensHandler.h")

namespace Zintu {

class ScreensHandler;

/// The menu scene's tab bar.
class ScreenMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenMenuBase)

public:
    enum class Tab { Home, Explore, Profile, Settings };
    Q_ENUM(Tab)

    SHOWN(Zintu::ScreenMenu::Tab, selectedTab)
    WIRED(Zintu::ScreensHandler, screensHandler)

public:
    Q_INVOKABLE void HomePress();
    Q_INVOKABLE void ExplorePress();
    Q_INVOKABLE void ProfilePress();
    Q_INVOKABLE void SettingsPress();
};

} // namespace Zintu
