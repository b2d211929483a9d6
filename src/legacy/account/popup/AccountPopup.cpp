#include "legacy/account/popup/AccountPopup.h"

#include "platform/runtime/Items.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu::Legacy {

void AccountPopup::Show(Outcome callback)
{
    loginCallback = std::move(callback);
    const Platform platform = Services::Current().device->GetPlatform();
    googleBtn = platform == Platform::Android;
    appleBtn = platform == Platform::Ios;
    panel = Welcome;
}

void AccountPopup::Finish(bool isSignedIn)
{
    Notify(std::exchange(loginCallback, {}), isSignedIn);
    Destroy(this);
}

} // namespace Zintu::Legacy
