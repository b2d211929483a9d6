/*
 * Declares the fields that a settings screen shows and the handlers that it calls when the user
 * changes something.
 */
#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The settings screen. Each change is stored at once.
class SettingsMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettingsMenuBase)
    SHOWN(bool, wifiToggle)
    SHOWN(bool, hdToggle)
    SHOWN(bool, smartDownloadToggle)
    SHOWN(bool, musicToggle)
    SHOWN(bool, soundToggle)
    SHOWN(bool, autoPlayToggle)
    SHOWN(int, foneSlider)
    SHOWN(int, previewText, 50) // The size of the sample text.
    SHOWN(bool, isSignedIn)

public:
    Q_INVOKABLE void OnWifiOnly(bool on);
    Q_INVOKABLE void OnHDImageQuality(bool on);
    Q_INVOKABLE void OnSmartDownload(bool on);
    Q_INVOKABLE void OnPlayMusic(bool on);
    Q_INVOKABLE void OnSoundEffects(bool on);
    Q_INVOKABLE void OnAutoPlaynextEpisode(bool on);
    Q_INVOKABLE void OnTextSizeChange(qreal step);

signals:
    // Whoever connects to these does the work; the menu itself only shows `isSignedIn`.
    void logInRequested();
    void logOutRequested();

protected:
    void OnCreate() override;
    // Without this the fields would keep their defaults until the first change is reported.
    void OnEnable() override { UpdateSettings(); }
    // An override is also reached through the connection made in `OnCreate`, since a pointer to a
    // virtual method calls the override.
    virtual void UpdateSettings();
};

} // namespace Zintu
