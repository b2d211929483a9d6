#pragma once

#include "app/menu/ScreenMenu.h"
#include "community/profile/ProfileMenu.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The menu scene's controller: it chooses the first screen, and switches between the main ones.
class ScreensHandler : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::ScreenMenu, screenMenu)
    WIRED(QQuickItem, categoryMenu)
    WIRED(QQuickItem, homeExploreMenu)
    WIRED(Zintu::ProfileMenu, profileMenu)
    WIRED(QQuickItem, settingsMenu)

public:
    Q_INVOKABLE void OnHomePress() { ShowOnly(homeExploreMenu); }
    Q_INVOKABLE void OnExplorePress() { ShowOnly(homeExploreMenu); }
    Q_INVOKABLE void OnProfilePress() { ShowOnly(profileMenu); }
    Q_INVOKABLE void OnSettingsPress() { ShowOnly(settingsMenu); }

    /// Takes a guest to the account screen.
    Q_INVOKABLE void Login();
    Q_INVOKABLE void Logout();

protected:
    void OnStart() override;

private:
    void ChooseFirstScreen();
    void LoadCategoryWeights();
    void ShowOnly(QQuickItem* screen);
    void DisableAll();
};

} // namespace Zintu
