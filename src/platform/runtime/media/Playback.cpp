/*
 * Loads and plays one file at a time with a QMediaPlayer, and reports once how its start went.
 * Play arms m_patience and connects a fresh m_listener; from then on status changes, errors and
 * video frames lead to ReportStart, unless the timer runs out first. Prepare has to run before
 * Play, which uses the player made there.
 */
#include "platform/runtime/media/Playback.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDebug>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace Zintu {

namespace {
// How long a file may take to start before it is reported as 0 and stopped.
constexpr std::chrono::seconds longestStart(5);
}

void Playback::Prepare()
{
    m_player = new QMediaPlayer(this);
    // Without a device, a player that has an output crashes when it plays.
    if (!QMediaDevices::audioOutputs().isEmpty()) {
        m_output = new QAudioOutput(this);
        m_player->setAudioOutput(m_output);
    }
    if (m_showsVideo)
        m_player->setVideoSink(new QVideoSink(this));

    m_patience.setSingleShot(true);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        // Emitted directly, since a single-shot timer is no longer active when it fires and
        // ReportStart would stay silent.
        emit started(m_request, 0);
        Stop();
    });
}

void Playback::Play(int request, const QString& file, bool loop)
{
    Stop();
    m_request = request;
    m_loops = loop;
    m_patience.start(longestStart);

    // Queued, since the player must not be told to stop or play from inside its own signals.
    m_listener = new QObject(this);
    connect(
        m_player, &QMediaPlayer::mediaStatusChanged, m_listener, [this] { FollowStatus(); }, Qt::QueuedConnection);
    connect(
        m_player, &QMediaPlayer::errorOccurred, m_listener, [this] { GiveUp(); }, Qt::QueuedConnection);
    if (m_showsVideo) {
        connect(m_player->videoSink(), &QVideoSink::videoFrameChanged, m_listener,
                [this](const QVideoFrame& frame) { PassOn(frame); });
    }
    // Comes after the connections, so that no status change of the new file is missed.
    m_player->setSource(QUrl::fromLocalFile(file));
}

void Playback::Stop()
{
    m_patience.stop();
    if (!m_listener)
        return;
    // Deleting the listener also discards its queued calls, so nothing from the old file, nor from
    // clearing the source below, is taken for the next one.
    delete std::exchange(m_listener, nullptr);
    m_player->setSource({});
}

void Playback::SetVolume(double volume)
{
    if (m_output)
        m_output->setVolume(float(volume));
}

void Playback::FollowStatus()
{
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    if (status == QMediaPlayer::InvalidMedia) {
        GiveUp();
    } else if (status == QMediaPlayer::EndOfMedia && m_loops) {
        // The player's own `setLoops` does nothing in Qt 6.4.
        m_player->setPosition(0);
        m_player->play();
    } else if (status == QMediaPlayer::LoadedMedia && m_patience.isActive()) {
        // A file that lacks the wanted track, such as a sound given to a video player, counts as
        // unplayable.
        if (!(m_showsVideo ? m_player->hasVideo() : m_player->hasAudio()))
            return GiveUp();
        if (m_showsVideo || m_output)
            m_player->play();
        // A sound has started once it is loaded, while a video waits for its first frame in
        // PassOn. The duration is in milliseconds: 2500 becomes 2.5.
        if (!m_showsVideo)
            ReportStart(double(m_player->duration()) / 1000);
    }
}

void Playback::PassOn(const QVideoFrame& frame)
{
    // Validity is tested first, because an invalid frame that set the flag would never be sent,
    // and so never cleared.
    if (!frame.isValid() || isFrameWaiting.exchange(true))
        return;
    emit frameReady(m_request, frame.toImage().convertToFormat(QImage::Format_RGB32));
    ReportStart(double(m_player->duration()) / 1000);
}

void Playback::ReportStart(double seconds)
{
    if (!m_patience.isActive())
        return;
    m_patience.stop();
    emit started(m_request, seconds);
}

void Playback::GiveUp()
{
    if (m_patience.isActive())
        qWarning() << "Cannot play" << m_player->source().fileName();
    // Keeps a file that failed midway from being replayed at its end. If the start was already
    // reported, the 0 below goes nowhere.
    m_loops = false;
    ReportStart(0);
}

} // namespace Zintu
