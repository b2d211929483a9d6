/*
 * Brings the answers of authentication and attribution together in `Route`, which is called again
 * for each of them and returns until authentication is ready. A parked link goes before the guest
 * check, and that check starts at most once per component. A timer, failed conversion data or a
 * resumed set-up merely hides the loading screen.
 */
#include "accounts/start/AppStart.h"

#include "accounts/auth/FirebaseAuthManager.h"
#include "accounts/messaging/AppsFlyerObjectScript.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

constexpr double longestWait = 6;
constexpr double editorWait = 1;

} // namespace

void AppStart::OnCreate()
{
    // If authentication reported before this scene was made, this is no launch: no check is due
    // and the loading screen stays hidden.
    m_isGuestCheckDue = !FirebaseAuthManager::Instance()->HasReported();
    loadingScreen->setVisible(m_isGuestCheckDue && IsOnlineByLastProbe());

    const AppsFlyerObjectScript* appflyer = AppsFlyerObjectScript::Instance();
    connect(accountMenu, &AccountMenu::nobodySignedIn, this, &AppStart::Route);
    connect(accountMenu, &AccountMenu::setUpResumed, this, &AppStart::StopWaiting);
    connect(appflyer, &AppsFlyerObjectScript::linkParked, this, &AppStart::Route);
    connect(appflyer, &AppsFlyerObjectScript::conversionDataLoaded, this, &AppStart::Route);
    connect(appflyer, &AppsFlyerObjectScript::conversionDataFailed, this, &AppStart::StopWaiting);
}

void AppStart::OnStart()
{
    Invoke("StopWaiting", longestWait, [this] { StopWaiting(); });
    // Attribution may never answer inside the editor.
    if (Services::Current().device->IsEditor())
        Invoke("FakeTesting", editorWait, [this] { CheckForReturningGuest(); });
}

void AppStart::Route()
{
    // Whoever signs in, or is remembered, leaves through `LoadMenusScene`, which opens a parked link too.
    if (!accountMenu->isFirebaseInit || accountMenu->IsSigningIn())
        return;

    AppsFlyerObjectScript* appflyer = AppsFlyerObjectScript::Instance();
    if (AppState::isAppOpenByAppflyer) {
        // Cleared first, so that neither a later signal nor the editor's timer starts the guest
        // check on top of the link.
        m_isGuestCheckDue = false;
        appflyer->OpenParkedLink();
    } else if (appflyer->isConversionDataloaded) {
        CheckForReturningGuest();
    }
}

void AppStart::CheckForReturningGuest()
{
    // The order of the two tests matters. If the timer fires before authentication is ready, the
    // flag is not used up, and a later call can still make the check.
    if (accountMenu->isFirebaseInit && std::exchange(m_isGuestCheckDue, false))
        accountMenu->CheckCategorySelectionForNewUser(loadingScreen, IsOnlineByLastProbe());
}

void AppStart::StopWaiting()
{
    loadingScreen->setVisible(false);
}

void AppStart::OnLinkFailed()
{
    if (AppState::IsLoggedIn)
        AccountMenu::LoadMenusScene();
    else
        accountMenu->SkipClick();
}

void AppStart::OnLeavingForReader()
{
    AppsFlyerObjectScript::InitAppFlyer(Config::UserID);
}

} // namespace Zintu
