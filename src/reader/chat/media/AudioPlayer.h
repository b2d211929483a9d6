#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/media/SoundPlayer.h"

namespace Zintu {

/// Plays the scenes' music or the blocks' sounds from the audio cache, unless its preference is off.
class AudioPlayer : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(bool, isSceneAudio)

public:
    /// The clip that is assigned already plays on, and one that is still loading plays when it arrives.
    /// `callback` receives the length of a clip that this call starts, or 0 when there is no such clip.
    void PlayAudio(const QString& url, const QString& audioName, MediaPlayer::OnStarted callback = {});
    void Stop();

    QString currentAudio;
    SoundPlayer audioSource;

protected:
    void OnCreate() override;
    void OnDisable() override { Stop(); }

private:
    bool IsAllowed() const;
    void PlayIfCached();
    void Report(double seconds);

    QString m_key; ///< Of the assigned clip, in the cache.
    MediaPlayer::OnStarted m_callback;
};

} // namespace Zintu
