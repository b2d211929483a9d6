#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>

#include <atomic>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;

namespace Zintu {

/// The half of a player that lives on the media thread, where opening a file or a device holds up no frame.
/// Its signals name the request that they answer, since a later one may have been made meanwhile.
class Playback : public QObject {
    Q_OBJECT

public:
    explicit Playback(bool showsVideo) : m_showsVideo(showsVideo) {}

    /// Makes the player, which takes long the first time.
    void Prepare();
    void Play(int request, const QString& file, bool loop);
    void Stop();
    void SetVolume(double volume);

    /// Set with each frame, and cleared by whoever takes it. Frames are skipped until then.
    std::atomic<bool> isFrameWaiting = false;

signals:
    /// Once for each request: with the file's length, or 0 when it cannot be played.
    void started(int request, double seconds);
    void frameReady(int request, const QImage& frame);

private:
    void FollowStatus();
    void PassOn(const QVideoFrame& frame);
    void ReportStart(double seconds);
    void GiveUp();

    const bool m_showsVideo;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QTimer m_patience{this};       ///< Runs until the start is reported. On real time, as the decoder is.
    QObject* m_listener = nullptr; ///< Receives what the player says of the current file, and ends with that file.
    int m_request = 0;
    bool m_loops = false;
};

} // namespace Zintu
