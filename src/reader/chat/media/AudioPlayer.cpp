/*
 * Plays one clip at a time from the audio cache, for either music or block sounds. PlayAudio
 * assigns the clip and tries the cache; if the file is still loading, the arrived signal tries
 * again with the same key. The callback waits in m_callback until then, and Report hands it over
 * once.
 */
#include "reader/chat/media/AudioPlayer.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "core/storage/StorageManager.h"

namespace Zintu {

void AudioPlayer::OnCreate()
{
    connect(StorageManager::Instance(), &StorageManager::arrived, this, [this](const QString& key) {
        // The preference is asked again, as it may have been switched off during the download.
        if (key == m_key && IsAllowed())
            PlayIfCached();
    });
}

void AudioPlayer::PlayAudio(const QString& url, const QString& audioName, MediaPlayer::OnStarted callback)
{
    m_callback = {}; // A length that is still to come was asked for by a block that has passed.
    if (!IsAllowed() || audioName.isEmpty() || audioName == currentAudio)
        return;
    audioSource.Stop();
    currentAudio = audioName;
    m_key = StorageManager::CacheKey(true, url);
    m_callback = std::move(callback);
    PlayIfCached();
}

void AudioPlayer::Stop()
{
    audioSource.Stop();
    // Clearing the name lets the same clip start anew later, and clearing the key makes a late
    // arrival go unheard.
    currentAudio.clear();
    m_key.clear();
    m_callback = {};
}

bool AudioPlayer::IsAllowed() const
{
    return isSceneAudio ? AppState::Music() : AppState::Sound();
}

void AudioPlayer::PlayIfCached()
{
    const StorageManager& storage = *StorageManager::Instance();
    // A file that is neither cached nor loading is reported as 0, so that the caller is not left
    // waiting.
    if (const QString file = storage.audioCacheDictionary.value(m_key); !file.isEmpty())
        audioSource.Play(file, Config::isLoop(currentAudio), [this](double seconds) { Report(seconds); });
    else if (!storage.IsLoading(m_key))
        Report(0);
}

void AudioPlayer::Report(double seconds)
{
    // Emptied before the call, so that a callback which starts another clip does not lose the new
    // one's callback.
    Notify(std::exchange(m_callback, {}), seconds);
}

} // namespace Zintu
