/*
 * Copies the app's reading preferences into the panel's controls, and writes each change straight
 * back.
 */
#include "reader/chat/settings/ReadingSettings.h"

#include "config/AppState.h"

namespace Zintu {

void ReadingSettings::OnEnable()
{
    SettingsMenu::OnEnable();
    // Kept to compare on closing, so a size changed and changed back emits nothing.
    textSize = previewText;
}

void ReadingSettings::OnDisable()
{
    if (previewText != textSize)
        emit textSizeChanged();
}

void ReadingSettings::UpdateSettings()
{
    SettingsMenu::UpdateSettings();
    darkModeToggle = AppState::DarkMode();
    autoTapToggle = AppState::AutoTap();
    // A brightness of 0.6 stands at step 3 of 5; OnBrightnessChange divides by the same count to
    // get 0.6 back.
    brightnessSlider = AppState::Brightness() * sliderSteps;
    volumeSlider = AppState::Volume() * sliderSteps;
}

void ReadingSettings::DarkMode(bool on)
{
    AppState::SetDarkMode(on);
}

void ReadingSettings::OnAutoTap(bool on)
{
    AppState::SetAutoTap(on);
}

void ReadingSettings::OnBrightnessChange(qreal step)
{
    AppState::SetBrightness(step / sliderSteps);
    screenBrightness->UpdateBrightness();
}

void ReadingSettings::OnVolumeChange(qreal step)
{
    AppState::SetVolume(step / sliderSteps);
}

} // namespace Zintu
