/*
 * Turns a story, or one of its episodes, into a resume point for the reading scene. A named
 * episode gives the point on the spot; a story alone needs the network and a walk through the
 * user's progress first. Both ways end in `OnDataLoaded`, which either hands the point over and
 * loads the reader, or hides the cover, alerts the user and emits `failed`.
 */
#include "core/links/DeepLinkStory.h"

#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"

namespace Zintu {

DeepLinkStory* DeepLinkStory::Current()
{
    const auto openers = FindAll<DeepLinkStory>(Stage::Current().SceneLayer());
    const auto shown = std::ranges::find_if(openers, &DeepLinkStory::IsActive);
    // With none shown the first one serves, and with none at all the result is null.
    return shown != openers.end() ? *shown : openers.value(0);
}

void DeepLinkStory::LoadData(const QString& story, const QString& season, const QString& episode)
{
    DropAnswers();
    qInfo("OnDataLoaded");
    StoryProgress atItsStart;
    // Both IDs go in before `OnDataLoaded` clears the parked ones, which `season` and `episode`
    // may refer to.
    atItsStart.resumePoint = {season, episode};
    OnDataLoaded(story, atItsStart);
}

void DeepLinkStory::LoadData(const QString& storyID)
{
    DropAnswers();
    qInfo().noquote() << "Loading Story directly :" << storyID;
    const auto walk = [this, storyID] {
        StoryProgress::Walk(Config::UserID, storyID, Tie([this, storyID](const StoryProgress& found) {
                                // A partial result is passed over, so neither the percentage nor
                                // the resume point is taken from an unfinished walk.
                                if (!found.allAnswersIn)
                                    return;
                                AppManager::Instance()->storyiesProgress[storyID] = found.Percent();
                                OnDataLoaded(storyID, found);
                            }));
    };
    TryNetwork(Tie(walk));
}

void DeepLinkStory::OnCreate()
{
    // The menu clears this flag as soon as it has shown the home screen, which is before our start.
    m_isBackFromReader = AppState::isBackFromReadingScreen;
}

void DeepLinkStory::OnStart()
{
    // Only the home screen opens a parked target by itself, and not when the user has just come
    // back from the reader.
    if (!isHomeScreen || !AppState::isAppOpenByAppflyer || m_isBackFromReader)
        return;
    // Cleared before the network is tried, so that another opener starting meanwhile leaves this
    // target alone.
    AppState::isAppOpenByAppflyer = false;
    OpenParkedTarget();
}

void DeepLinkStory::OpenParkedTarget()
{
    if (loadingScreen)
        loadingScreen->setVisible(true);
    // A season without an episode, or the reverse, is not enough to name a place, so the story
    // opens where the user stopped.
    if (AppState::seasonID.isEmpty() || AppState::episodeID.isEmpty())
        LoadData(AppState::storyID);
    else
        LoadData(AppState::storyID, AppState::seasonID, AppState::episodeID);
}

void DeepLinkStory::OnDataLoaded(const QString& storyID, const StoryProgress& found)
{
    // Also for a link that fails, which the next screen would otherwise try again.
    AppState::isAppOpenByAppflyer = false;
    AppState::seasonID.clear();
    AppState::episodeID.clear();

    const ResumePoint& point = found.resumePoint;
    // A walk without failures may still have found nothing to open, so the point is checked before
    // the scene is left.
    if (found.anyFailed || storyID.isEmpty() || point.firstUnreadSeasonID.isEmpty() || !point.IsSet()) {
        if (loadingScreen)
            loadingScreen->setVisible(false);
        // A read for an id that can name no story fails too, whatever the connection.
        if (IsValidId(storyID) && (found.anyFailed || !IsOnlineByLastProbe()))
            Alert("Error", "Check internet connection");
        else
            Alert("Failed", "Missing episode data");
        emit failed();
        return;
    }

    found.HandOff(storyID);
    AppState::currentStoryName.clear();
    AppState::currentEpisodeName.clear();
    if (isHomeScreen || isReadingScreen)
        qInfo("OnDataLoaded isHomeScreen");
    else
        emit leavingLoginScene();
    SceneLoadingMenu::Current()->LoadScene(Config::Reading_Scene);
}

} // namespace Zintu
