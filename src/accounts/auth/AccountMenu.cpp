/*
 * Takes the user from the account screen to the menu, as an account or as a guest, or closes again
 * when it is a pop-up. The state of authentication arrives in OnFirebaseInit, by signal or by a
 * direct call from OnStart. A remembered user passes from there to OnLogin, as does a sign-in
 * through OnUserLogin, while a guest takes SkipClick. Outside a pop-up, these ways meet in
 * LoadMenusScene.
 */
#include "accounts/auth/AccountMenu.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "accounts/messaging/AppsFlyerObjectScript.h"
#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "core/kit/Telling.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "platform/services/Services.h"

namespace Zintu {

using Existence = FirestoreManager::Existence;

void AccountMenu::OnCreate()
{
    // The cover stays up until OnFirebaseInit takes it away. A pop-up does without it.
    apploadingSreen = !isPopup && Preferences::Current().GetInt(AppState::LoginKey) == 1;
    AppState::IsNewUser = false;

    loginWithGoogleBtn = Config::OffersGoogleSignIn();
    loginWithAppleBtn = Config::OffersAppleSignIn();

    connect(newUserSetup, &NewUserSetup::finished, this, &AccountMenu::OnUserLogin);
    connect(newUserSetup, &NewUserSetup::givenUp, this, &AccountMenu::AbandonSignIn);
}

void AccountMenu::OnEnable()
{
    panel = StartingScreen;
    m_subscription = connect(FirebaseAuthManager::Instance(), &FirebaseAuthManager::onFirebaseStateChange, this,
                             &AccountMenu::OnFirebaseInit);
}

void AccountMenu::OnStart()
{
    // The reader under a pop-up still needs the current story and episode, so they are cleared
    // only for the full screen.
    if (isPopup)
        return;
    AppState::currentStoryID = AppState::currentSeasonID = AppState::currentEpisodeID = "";
    AppState::currentStoryName = AppState::currentEpisodeName = "";

    // On a later visit there is no notification to wait for.
    if (const FirebaseAuthManager* auth = FirebaseAuthManager::Instance(); auth->HasReported())
        OnFirebaseInit(auth->user);
}

void AccountMenu::OnDisable()
{
    // OnEnable connects anew each time. Without this, a second enabling would make every report
    // arrive twice.
    disconnect(m_subscription);
}

void AccountMenu::OnFirebaseInit(const std::optional<AuthUser>& user)
{
    AppManager::Instance()->CheckForUpdate();
    apploadingSreen = false;
    // Once autoLogin is off, a reported user is not taken to the menu from here. A pop-up with
    // nobody signed in matches neither branch and just stays open.
    if (user && autoLogin) {
        if (const auto loginType = NewUserSetup::UnfinishedLoginType(user->uid))
            return ResumeSetUp(*user, *loginType);
        OnLogin(user->uid);
    } else if (!user && !isPopup) {
        isFirebaseInit = true;
        Telling::MoveToTitle(this); // The welcome, on the app's name before Skip.
        emit nobodySignedIn();
    }
}

void AccountMenu::CheckCategorySelectionForNewUser(QQuickItem* loadingScreen, bool asksTheServer)
{
    // The loading screen may be destroyed before the answer comes, so it is held by a QPointer and
    // checked before it is hidden.
    const auto onAnswer = Tie([this, cover = QPointer(loadingScreen)](Existence guest) {
        // An answer that comes late must not pull the user out of a form.
        if (guest == Existence::Exists && panel == StartingScreen && !IsSigningIn())
            SkipClick();
        if (cover)
            cover->setVisible(false);
    });
    // If the server is not to be asked, Unknown is passed on at once, which skips nothing and only
    // hides the loading screen.
    if (asksTheServer)
        FirestoreManager::CheckUserExist(Config::UserID, onAnswer);
    else
        onAnswer(Existence::Unknown);
}

void AccountMenu::SkipClick()
{
    if (isPopup)
        return ClosePopup("skip");

    AppState::ForgetUser();
    AppState::IsNewUser = false;
    AppState::DeletePrefsData();
    EventsManager::SetUsrID(Config::UserID);
    waitingScreen = false;
    loadingScreenForSkip = true;

    const auto onAnswer = Tie([](Existence guest) {
        // Only a certain Missing makes the guest a new user. With Unknown the guest goes on as one
        // who was here before.
        AppState::IsNewUser = guest == Existence::Missing;
        LoadMenusScene();
        FirestoreManager::AddSkippedUser(Config::UserID, [](bool) { AppManager::UpdateBrazeDataForSkippedUser(); });
    });
    TryNetwork(Tie([onAnswer] { FirestoreManager::CheckUserExist(Config::UserID, onAnswer); }));
}

void AccountMenu::OnUserLogin(const QString& loginType)
{
    const std::optional<AuthUser> user = Services::Current().auth->CurrentUser();
    if (!user) {
        panel = StartingScreen;
        return ShowErrorMessage("Operation failed");
    }
    waitingScreen = false;
    // Otherwise the next start would find the set-up unfinished for this account, and
    // OnFirebaseInit would ask its questions again.
    NewUserSetup::ForgetUnfinished();
    AppState::IsLoggedIn = true;
    AppState::SetEmail(user->email);
    FirebaseAuthManager::SetLoginType(loginType);
    EventsManager::AccountEvent("login", loginType);
    OnLogin(user->uid);
}

void AccountMenu::OnLogin(const QString& userID)
{
    // The exchange stores the new ID and returns the old one. Going from g1 to u1 clears the
    // token's mark, while signing in again as u1 leaves it.
    if (std::exchange(Config::UserID, userID) != userID)
        AppState::tokenUpdated = false; // It was the guest's document that got the token.
    EventsManager::changeUser(userID);
    EventsManager::SetUsrID(userID);
    if (!isPopup) {
        loadingScreenForSkip = true;
        return LoadMenusScene();
    }
    AppState::IsNewUser = false;
    ClosePopup("success");
    emit signedIn();
}

void AccountMenu::LoadMenusScene()
{
    SceneLoadingMenu* loader = SceneLoadingMenu::Current();
    if (loader->isVisible())
        return; // A link has got there first.
    // A parked link goes before the menu, and this way returns without loading the menu scene
    // here.
    if (AppState::isAppOpenByAppflyer)
        return AppsFlyerObjectScript::Instance()->OpenParkedLink();
    AppsFlyerObjectScript::InitAppFlyer(Config::UserID);
    loader->LoadScene(Config::Menu_Scene);
}

void AccountMenu::ClosePopup(const QString& status)
{
    EventsManager::NUXRegisterEvent(AppState::isOrganicUser, storyID, Config::UserID, status);
    setVisible(false);
}

void AccountMenu::ShowErrorMessage(const QString& text)
{
    // IsSigningIn reads this flag, so leaving it set would make a failed attempt look as if it
    // were still under way.
    waitingScreen = false;
    Alert("Error", text);
}

void AccountMenu::Show(Panel shown)
{
    panel = shown;
    if (!Accessibility::IsOn())
        return;
    Telling::MoveToTitle(this);
}

} // namespace Zintu
