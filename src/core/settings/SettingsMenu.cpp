/*
 * Copies the stored settings into the fields that the screen shows. The handlers write to
 * `AppState` alone; the fields follow in `UpdateSettings`, which runs when the preferences report
 * a change.
 */
#include "core/settings/SettingsMenu.h"

#include "config/AppState.h"

namespace Zintu {

void SettingsMenu::OnCreate()
{
    connect(&Preferences::Current(), &Preferences::changed, this, &SettingsMenu::UpdateSettings);
}

// Reads every setting again, as it is not told which one changed.
void SettingsMenu::UpdateSettings()
{
    wifiToggle = AppState::WifiOnly();
    hdToggle = AppState::HDQuality();
    smartDownloadToggle = AppState::SmartDownlaod();
    musicToggle = AppState::Music();
    soundToggle = AppState::Sound();
    autoPlayToggle = AppState::AutoPlayNextEpisode();
    // The slider holds a step and not a size, so the stored size is converted here, and back again
    // in `OnTextSizeChange`.
    foneSlider = AppState::GetFontSizeSliderValue(AppState::FontSize());
    previewText = AppState::FontSize();
    isSignedIn = AppState::IsSignedIn();
}

void SettingsMenu::OnWifiOnly(bool on)
{
    AppState::SetWifiOnly(on);
}

void SettingsMenu::OnHDImageQuality(bool on)
{
    AppState::SetHDQuality(on);
}

void SettingsMenu::OnSmartDownload(bool on)
{
    AppState::SetSmartDownlaod(on);
}

void SettingsMenu::OnPlayMusic(bool on)
{
    AppState::SetMusic(on);
}

void SettingsMenu::OnSoundEffects(bool on)
{
    AppState::SetSound(on);
}

void SettingsMenu::OnAutoPlaynextEpisode(bool on)
{
    AppState::SetAutoPlayNextEpisode(on);
}

void SettingsMenu::OnTextSizeChange(qreal step)
{
    AppState::SetFontSize(AppState::GetFontSizeOfSliderValue(step));
}

} // namespace Zintu
