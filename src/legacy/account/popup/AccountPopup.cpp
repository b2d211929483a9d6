/*
 * Offers the sign-in buttons that the configuration allows, and answers its opener once: `Finish`
 * takes the callback out of its field before calling it.
 */
#include "legacy/account/popup/AccountPopup.h"

#include "config/Config.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

void AccountPopup::Show(Outcome callback)
{
    loginCallback = std::move(callback);
    googleBtn = Config::OffersGoogleSignIn();
    appleBtn = Config::OffersAppleSignIn();
    panel = Welcome;
}

void AccountPopup::Finish(bool isSignedIn)
{
    Notify(std::exchange(loginCallback, {}), isSignedIn);
    Destroy(this);
}

} // namespace Zintu::Legacy
