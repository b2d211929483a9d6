/*
 * Drives a Playback on one shared media thread on behalf of the thread that owns the player. Calls
 * cross over as queued invocations, and the signals that come back are checked against m_request.
 * Each Play, and each Stop that has something to stop, raises that number, so that late answers to
 * an earlier request are recognised and dropped.
 */
#include "platform/runtime/media/MediaPlayer.h"

#include "platform/runtime/Preferences.h"
#include "platform/runtime/media/Playback.h"

#include <QCoreApplication>

#include <algorithm>

namespace Zintu {

namespace {

QThread* mediaThread = nullptr;

// Runs while the QCoreApplication is destroyed. The wait comes before the delete because
// destroying a QThread that still runs is fatal.
void EndMediaThread()
{
    mediaThread->quit();
    mediaThread->wait();
    delete std::exchange(mediaThread, nullptr);
}

/// One for the whole run, since Qt keeps its connection to the sound server on the thread that first asked for it.
QThread* MediaThread()
{
    if (!mediaThread) {
        // The other backend hangs when files are switched quickly.
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");
        mediaThread = new QThread;
        mediaThread->start();
        qAddPostRoutine(EndMediaThread);
    }
    return mediaThread;
}

} // namespace

double MediaPlayer::MasterVolume()
{
    // A stored 1.5 gives 1, and -0.2 gives 0.
    return isMuted ? 0 : std::clamp(Preferences::Current().GetFloat(VolumeKey, 1), 0.0, 1.0);
}

MediaPlayer::MediaPlayer(bool showsVideo) : m_playback(new Playback(showsVideo))
{
    m_playback->moveToThread(MediaThread());
    // Queued ahead of all other calls, so that the player exists by the time Play or SetVolume
    // runs.
    QMetaObject::invokeMethod(m_playback, &Playback::Prepare);

    connect(m_playback, &Playback::started, this, [this](int request, double seconds) {
        if (request != m_request)
            return;
        m_starting.reset();
        // Moved out before it is called, so that a callback which calls Play does not have its new
        // callback overwritten.
        if (const OnStarted onStarted = std::exchange(m_onStarted, {}))
            onStarted(seconds);
    });
    connect(m_playback, &Playback::frameReady, this, [this](int request, const QImage& frame) {
        // Cleared for stale and null frames too, or PassOn would skip all later ones.
        m_playback->isFrameWaiting = false;
        if (request == m_request && !frame.isNull())
            OnFrame(frame);
    });

    ApplyVolume();
    m_followMute = isMuted.addNotifier([this] { ApplyVolume(); });
    connect(&Preferences::Current(), &Preferences::changed, this, [this](const QString& key) {
        if (key == VolumeKey)
            ApplyVolume();
    });
}

MediaPlayer::~MediaPlayer()
{
    Stop();
    // Deleted on the media thread, where its timer and player live, after the calls already
    // queued.
    m_playback->deleteLater();
}

void MediaPlayer::Play(const QString& file, bool loop, OnStarted onStarted)
{
    m_file = file;
    m_onStarted = std::move(onStarted);
    m_starting.emplace();
    // After two quick calls from 0, requests 1 and 2 are queued while m_request is 2, so
    // started(1, ...) is ignored.
    QMetaObject::invokeMethod(m_playback, [playback = m_playback, request = ++m_request, file, loop] {
        playback->Play(request, file, loop);
    });
}

void MediaPlayer::Stop()
{
    if (std::exchange(m_file, {}).isEmpty())
        return;
    ++m_request;
    m_onStarted = {};
    m_starting.reset();
    QMetaObject::invokeMethod(m_playback, &Playback::Stop);
}

void MediaPlayer::ApplyVolume()
{
    QMetaObject::invokeMethod(m_playback,
                              [playback = m_playback, volume = MasterVolume()] { playback->SetVolume(volume); });
}

} // namespace Zintu
