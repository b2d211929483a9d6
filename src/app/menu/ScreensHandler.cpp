/*
 * Starts the menu scene, picks what is seen first, and switches between the main screens by hiding
 * them all before showing one. Home and Explore share one screen item and differ only in the
 * selected tab. The first screen is opened through ScreenMenu's HomePress, which calls back into
 * OnHomePress here, so that tab and screen change together.
 */
#include "app/menu/ScreensHandler.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "data/progress/ProgressSaver.h"
#include "platform/runtime/accessibility/ScreenReader.h"

namespace Zintu {

void ScreensHandler::OnStart()
{
    AppManager::Instance()->CheckForUpdate();
    ChooseFirstScreen();
    profileMenu->LoadUserData();
    AppState::currentEpisodeName = "";
    EventsManager::OnRegisterAppboyPushMessages();
    LoadCategoryWeights();
    FirestoreManager::UpdateUserLastOpenAppTime(Config::UserID);
    ProgressSaver::SaveAllKept();
}

void ScreensHandler::Login()
{
    SceneLoadingMenu::Current()->LoadScene(Config::Login_Scene);
}

void ScreensHandler::Logout()
{
    FirebaseAuthManager::Logout();
    Login();
}

void ScreensHandler::ChooseFirstScreen()
{
    // The flag is cleared as it is read, so a new user gets the category choice once, and the next
    // start of this scene goes on to the checks below.
    if (std::exchange(AppState::IsNewUser, false)) {
        categoryMenu->setVisible(true);
        return;
    }
    if (AppState::isBackFromReadingScreen || AppState::IsLoggedIn) {
        screenMenu->HomePress();
        AppState::isBackFromReadingScreen = false;
        return;
    }

    // Only a guest whose document exists but has no categories field is asked to choose. A missing
    // document leads to the home screen, as a failed request does.
    const auto onGuest = Tie([this](const MaybeDocument& guest) {
        if (guest && !guest->contains(Config::Categories))
            categoryMenu->setVisible(true);
        else
            screenMenu->HomePress();
    });
    FirestoreManager::GetUserData(Config::UserID, onGuest, Tie([this] { screenMenu->HomePress(); }));
}

void ScreensHandler::LoadCategoryWeights()
{
    FirestoreManager::GetCategoriesList(Tie([this](const DocumentList& genres) {
        for (const DocumentMap& genre : genres) {
            const QString id = genre.value(Config::ID).toString();
            // The id is copied into the callback, so each weight is stored under its own genre
            // even when the answer comes after the loop has moved on.
            const auto onWeight = Tie([id](int weight) { AppManager::Instance()->SetCategoryWeight(id, weight); });
            FirestoreManager::GetCategoryWeight(Config::UserID, id, onWeight);
        }
    }));
}

void ScreensHandler::ShowOnly(QQuickItem* screen)
{
    // Hiding comes first, because the screen to be shown is itself in the list that DisableAll
    // goes through.
    DisableAll();
    screen->setVisible(true);
    screenMenu->setVisible(true);
    ScreenReader::MoveInto(screen);
}

void ScreensHandler::DisableAll()
{
    // The category choice and the tab bar are not in this list, so switching screens does not hide
    // them.
    for (QQuickItem* screen : std::initializer_list<QQuickItem*>{homeExploreMenu, profileMenu, settingsMenu})
        screen->setVisible(false);
}

} // namespace Zintu
