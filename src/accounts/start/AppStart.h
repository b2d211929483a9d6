#pragma once

#include "accounts/auth/AccountMenu.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Decides where a launch without a signed-in user leads, whichever of authentication and attribution answers first:
/// to the target of a link, on to the menu for a returning guest, or no further than the account screen.
class AppStart : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::AccountMenu, accountMenu)
    WIRED(QQuickItem, loadingScreen) // Up until that is decided.

public:
    /// Takes the user into the app all the same.
    Q_INVOKABLE void OnLinkFailed();
    Q_INVOKABLE void OnLeavingForReader();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Route();
    void CheckForReturningGuest();
    void StopWaiting();

    /// Only at launch: a guest who comes here later has come to sign in.
    bool m_isGuestCheckDue = false;
};

} // namespace Zintu
