#pragma once

#include "platform/runtime/Background.h"

#include <QProperty>

#include <optional>

namespace Zintu {

class Playback;

/// What the sound player and the video player share: one local file at a time, at the master volume.
/// No call waits for a file or a device. Make a player ahead of its first use, so that it is ready by then.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    using OnStarted = std::function<void(double seconds)>;

    /// The preference that holds the master volume, from 0 to 1.
    static inline const QString VolumeKey = QStringLiteral("volume");
    /// Silences every player, whatever the preference says.
    static inline QProperty<bool> isMuted;
    static double MasterVolume();

    ~MediaPlayer() override;

    /// Replaces what plays. `onStarted` receives the length, or 0 for a file that cannot be played: later, once, and
    /// not after another `Play` or a `Stop`. The length comes also where there is no audio device.
    void Play(const QString& file, bool loop, OnStarted onStarted = {});
    void Stop();

    /// What was last given to `Play`; empty after `Stop`.
    const QString& File() const { return m_file; }

protected:
    explicit MediaPlayer(bool showsVideo);

    virtual void OnFrame(const QImage&) {}

private:
    void ApplyVolume();

    Playback* m_playback;
    QString m_file;
    int m_request = 0;
    OnStarted m_onStarted;
    std::optional<PendingWork> m_starting;
    QPropertyNotifier m_followMute;
};

} // namespace Zintu
