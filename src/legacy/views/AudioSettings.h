/*
 * Keeps the shown state, the player's mute and the stored preference in step by setting all three
 * in `Switch()`.
 */
#pragma once

#include "platform/runtime/Preferences.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/media/MediaPlayer.h"

namespace Zintu::Legacy {

/// The switch that silences the whole app, and is remembered.
class AudioSettings : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, isAudio, true)

public:
    Q_INVOKABLE void OnChangeAudio() { Switch(!isAudio); }

protected:
    // With nothing stored, the default of 1 turns the sound on. Any stored value but 1 counts as
    // off and is written back as 0.
    void OnEnable() override { Switch(Preferences::Current().GetInt(key, 1) == 1); }

private:
    static inline const QString key = QStringLiteral("audio");

    void Switch(bool on)
    {
        isAudio = on;
        MediaPlayer::isMuted = !on;
        Preferences::Current().SetInt(key, on);
    }
};

} // namespace Zintu::Legacy
