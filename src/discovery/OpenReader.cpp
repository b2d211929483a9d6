/*
 * Lets the reading scene load only when AppState holds a story, a season and an episode id and a
 * block index of 0 or more.
 */
#include "discovery/OpenReader.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "platform/services/Services.h"

namespace Zintu {

void OpenReader()
{
    if (AppState::currentStoryID.isEmpty() || AppState::currentSeasonID.isEmpty() ||
        AppState::currentEpisodeID.isEmpty() || AppState::blockIndex < 0)
        return Alert("Error", "Check internet connection");
    SceneLoadingMenu::Current()->LoadScene(Config::Reading_Scene);
}

} // namespace Zintu
