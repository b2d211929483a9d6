#pragma once

#include "core/settings/SettingsMenu.h"
#include "reader/chat/settings/ScreenBrightness.h"

namespace Zintu {

/// The settings panel inside the reader: those of the app that bear on reading, and the reader's own.
class ReadingSettings : public Zintu::SettingsMenu {
    Q_OBJECT
    QML_NAMED_ELEMENT(ReadingSettingsBase)
    SHOWN(bool, darkModeToggle)
    SHOWN(bool, autoTapToggle)
    SHOWN(qreal, brightnessSlider)
    SHOWN(qreal, volumeSlider)
    SHOWN(int, sliderSteps, 5) // Of the brightness and the volume.
    WIRED(Zintu::ScreenBrightness, screenBrightness)

public:
    Q_INVOKABLE void DarkMode(bool on);
    Q_INVOKABLE void OnAutoTap(bool on);
    Q_INVOKABLE void OnBrightnessChange(qreal step);
    Q_INVOKABLE void OnVolumeChange(qreal step);

signals:
    /// It has closed with another text size than it opened with.
    void textSizeChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateSettings() override;

private:
    int textSize = 0; ///< When it opened.
};

} // namespace Zintu
