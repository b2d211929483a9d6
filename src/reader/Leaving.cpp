/*
 * Leaves a reader under a cover: the save starts first, and the scene changes once it is done, or
 * directly without a network.
 */
#include "reader/Leaving.h"

#include "analytics/EventsManager.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/storage/StorageManager.h"
#include "platform/services/Services.h"
#include "reader/haptics/VibrationHandler.h"

namespace Zintu {

void SaveAndThen(const SaveStep& save, const Notice& leave)
{
    SceneLoadingMenu* cover = SceneLoadingMenu::Current();
    cover->setVisible(true);
    if (IsOnlineByLastProbe())
        return save(cover->Tie(leave));
    // Gets no callback, since `leave` is called right below and could otherwise run twice.
    save({});
    leave();
}

void LeaveForMenu(const SaveStep& save)
{
    AppState::isBackFromReadingScreen = true;
    SaveAndThen(save, [] { SceneLoadingMenu::Current()->LoadScene(Config::Menu_Scene); });
    // Online, this runs while the save may still be under way.
    StorageManager::Instance()->CleanTextureCache();
    if (std::exchange(AppState::newuser, false))
        EventsManager::NUXBounceEvent(AppState::isOrganicUser, AppState::currentStoryID, Config::UserID, "home");
    VibrationHandler::Instance()->Stop();
}

} // namespace Zintu
