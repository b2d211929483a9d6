/*
 * Shows whatever the cache holds for one key, as a video, a GIF or a still. Set stores the key and
 * looks it up, and the arrived signal repeats the lookup for a file that was still loading. Each
 * kind stops the players of the others, so that only one draws into the slot.
 */
#include "reader/chat/media/MediaViewer.h"

#include "config/Config.h"

namespace Zintu {

namespace {

QImage BlackPicture()
{
    QImage black(16, 9, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    black.fill(Qt::black);
    return black;
}

} // namespace

void MediaViewer::OnCreate()
{
    connect(StorageManager::Instance(), &StorageManager::arrived, this, [this](const QString& key) {
        if (key == m_path)
            ShowIfCached();
    });
}

void MediaViewer::OnDisable()
{
    Stop();
    SetImage({});
}

void MediaViewer::Set(const QString& path, const Block& block, MediaPlayer::OnStarted callbackDuration)
{
    callback = std::move(callbackDuration);
    m_path = path;
    isVideo = Config::GetFileType(path) == Config::FileType::VIDEO;
    // Within a screen a video may play on from block to block, but the first block of a new one
    // stops it.
    if (block.isFirstBlockOfScreen)
        videoPlayer.Stop();
    ShowIfCached();
}

void MediaViewer::Stop()
{
    // Without a key, a file that arrives late is not shown.
    m_path.clear();
    videoPlayer.Stop();
    gifImage->Stop();
}

void MediaViewer::ShowIfCached()
{
    const StorageManager& storage = *StorageManager::Instance();
    switch (Config::GetFileType(m_path)) {
    case Config::FileType::VIDEO:
        LoadVideo(storage.videoCacheDictionary.value(m_path));
        break;
    case Config::FileType::GIF:
        videoPlayer.Stop();
        if (m_path != gifImage->m_path && storage.gifCacheDictionary.contains(m_path))
            gifImage->ShowGif(m_path, storage.gifCacheDictionary.value(m_path), true);
        break;
    case Config::FileType::IMAGE:
        videoPlayer.Stop();
        gifImage->Stop();
        // A key that is missing falls back on the current picture, whose cacheKey then matches. So
        // the old picture stays until the new one arrives.
        if (const QImage still = storage.textureCacheDictionary.value(m_path, Image());
            still.cacheKey() != Image().cacheKey())
            SetImage(still);
        break;
    default:
        break;
    }
}

void MediaViewer::LoadVideo(const QString& file)
{
    // An empty name means the file is not cached yet. It goes on to show black, and the arrival
    // calls this again with the real name.
    if (!file.isEmpty() && file == videoPlayer.File())
        return;
    gifImage->Stop();
    videoPlayer.Stop();
    SetImage(BlackPicture());
    if (file.isEmpty())
        return;
    videoPlayer.Play(file, Config::isLoop(file),
                     [this](double seconds) { Notify(std::exchange(callback, {}), seconds); });
}

} // namespace Zintu
