/*
 * Chooses texts, links and sizes by the platform that the device service reports at the time of
 * the call, not by the one compiled for. `ByPlatform` receives all three candidates already
 * evaluated, so each of them must be computable on every platform.
 */
#include "config/Config.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/services/SignInProviders.h"

namespace Zintu {

namespace {

template <typename T>
T ByPlatform(const T& android, const T& ios, const T& elsewhere)
{
    switch (Services::Current().device->GetPlatform()) {
    case Platform::Android:
        return android;
    case Platform::Ios:
        return ios;
    default:
        return elsewhere;
    }
}

} // namespace

int Config::KeyboardHeight()
{
    const Device& device = *Services::Current().device;
    const int pixels = device.KeyboardHeight();
    // Scales pixels to canvas units: 600 pixels on a screen 2400 high, with a canvas 1200 high,
    // give 300. This runs on every platform, so the check guards the division wherever the device
    // reports no height.
    const int units = device.ScreenHeight() > 0 ? int(pixels * CanvasSize.height() / device.ScreenHeight()) : 0;
    return ByPlatform(pixels, units, 0);
}

QString Config::GetPlatformString()
{
    // The type is spelled out because literals of different lengths would not deduce one `T`.
    return ByPlatform<QString>("android", "ios", "editor");
}

int Config::GetCurrentAppVerions()
{
    return ByPlatform(CurrentAndroidAppVerison, CurrentiOSAppVerison, CurrentEditorAppVerison);
}

QString Config::GetLink()
{
    const Settings& settings = Services::Current().settings;
    return ByPlatform(settings.playStoreLink, settings.appStoreLink, settings.storeTitle);
}

void Config::OpenAppMarket()
{
    const Services& services = Services::Current();
    if (services.device->IsMobile())
        services.device->OpenUrl(ByPlatform(services.settings.androidAppLink, services.settings.iosAppLink, {}));
}

bool Config::OffersGoogleSignIn()
{
    const Services& services = Services::Current();
    // The platform is tested first, so the provider is not even asked elsewhere.
    return services.device->GetPlatform() == Platform::Android && services.google->IsSupported();
}

bool Config::OffersAppleSignIn()
{
    const Services& services = Services::Current();
    return services.device->GetPlatform() == Platform::Ios && services.apple->IsSupported();
}

} // namespace Zintu
