/*
 * Loads files by key and shares one load among all who ask for it meanwhile. `LoadFile` answers
 * from a cache or queues the request in `list`, and the first request starts `Fetch`. That goes
 * through the mirror and decodes in the background, after which `Finish` fills the cache and
 * answers the queue.
 */
#include "core/storage/StorageManager.h"

#include "config/Config.h"
#include "core/storage/Mirror.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Decoding.h"

#include <QDebug>
#include <QFile>

namespace Zintu {

using FileType = Config::FileType;

QString StorageManager::CacheKey(bool addQualityPath, const QString& fileRelativePath)
{
    return Mirror::Clean(addQualityPath ? Config::GetCurrentQualityPath(fileRelativePath) : fileRelativePath);
}

void StorageManager::LoadFile(bool addQualityPath, const QString& fileRelativePath, Reply<MaybeFile> callback,
                              Notice onLoad)
{
    const QString key = CacheKey(addQualityPath, fileRelativePath);
    const Request request{std::move(callback), std::move(onLoad)};
    if (AnswerFromCache(key, request))
        return;

    // Asked before the next line, because `list[key]` creates the entry that `IsLoading` looks
    // for.
    const bool isFirst = !IsLoading(key);
    list[key].requests.append(request);
    if (isFirst)
        Fetch(key);
}

// GIFs are not looked up here, so a new request for one goes through the mirror again; `Fetch`
// passes on the known frames to spare the decoding.
bool StorageManager::AnswerFromCache(const QString& key, const Request& request) const
{
    if (textureCacheDictionary.contains(key)) {
        request.onLoad ? request.onLoad() : Notify(request.callback, QByteArray());
        return true;
    }
    if (videoCacheDictionary.contains(key) || audioCacheDictionary.contains(key)) {
        Notify(request.callback, std::nullopt);
        return true;
    }
    return false;
}

void StorageManager::Fetch(const QString& key)
{
    // `Forget` is static and finds the caches through this pointer. They are filled only after a
    // fetch, so it is enough to set it here.
    s_latest = this;
    Mirror::Fetch(key, Tie([this, key](bool hasCopy) {
                      if (!hasCopy)
                          return Finish(key, std::nullopt);
                      // Takes copies of the path and the frames, so that the background work
                      // touches no member.
                      const auto read = [path = Mirror::LocalPath(key), frames = gifCacheDictionary.value(key)] {
                          return LoadLocalFile(path, frames);
                      };
                      RunInBackground(
                          read, Tie([this, key](const std::optional<Content>& content) { Finish(key, content); }));
                  }));
}

std::optional<StorageManager::Content> StorageManager::LoadLocalFile(const QString& localPath,
                                                                     const QList<GIF>& knownFrames)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << file.errorString() << localPath;
        return std::nullopt;
    }

    Content content{.frames = knownFrames};
    switch (Config::GetFileType(localPath)) {
    case FileType::VIDEO:
    case FileType::AUDIO:
        return content; // The players read these themselves.
    case FileType::TXT:
    case FileType::NONE:
        // Returns ahead of the check below, so an empty text file still counts as loaded.
        return Content{.bytes = file.readAll()};
    case FileType::IMAGE:
        content.picture = DecodePicture(file.readAll());
        break;
    case FileType::GIF:
        if (!knownFrames.isEmpty())
            break;
        for (const DecodedFrame& frame : DecodeAnimation(file.readAll()))
            content.frames.append({frame.image, frame.seconds});
        break;
    }

    // Only pictures and GIFs get here; the other kinds have returned above.
    if (content.picture.isNull() && content.frames.isEmpty()) {
        qWarning() << "The picture is damaged or too large:" << localPath;
        return std::nullopt;
    }
    return content;
}

void StorageManager::Finish(const QString& key, const std::optional<Content>& content)
{
    // Reads the mark and clears it, so the file is fetched once more for each time it was found
    // outdated. The requests stay in `list` and are answered by the later run.
    if (std::exchange(list[key].isOutdated, false)) {
        Mirror::Forget(key);
        return Fetch(key);
    }

    // The entry is taken out before anyone is told, so a callback that asks for the same key does
    // not join a load that is over.
    QList<Request> requests = list.take(key).requests;
    if (content) {
        AddFileToCache(key, *content);
        emit arrived(key);
    }

    const bool hasFile = content && Config::GetFileType(key) != FileType::VIDEO;
    const MaybeFile file = hasFile ? MaybeFile(content->bytes) : std::nullopt;
    // There is always a first request, since `LoadFile` appends before it fetches. It gets the
    // result directly; the others are treated as if they asked now, so a cached picture reaches
    // them through `onLoad` if they have one.
    Notify(requests.takeFirst().callback, file);
    for (const Request& request : std::as_const(requests)) {
        if (!AnswerFromCache(key, request))
            Notify(request.callback, file);
    }
}

void StorageManager::AddFileToCache(const QString& key, const Content& content)
{
    switch (Config::GetFileType(key)) {
    case FileType::IMAGE:
        textureCacheDictionary.insert(key, content.picture);
        break;
    case FileType::GIF:
        gifCacheDictionary.insert(key, content.frames);
        break;
    case FileType::VIDEO:
        videoCacheDictionary.insert(key, Mirror::LocalPath(key));
        break;
    case FileType::AUDIO:
        audioCacheDictionary.insert(key, Mirror::LocalPath(key));
        break;
    case FileType::TXT:
    // Not cached: a request after this load reads the local copy again.
    case FileType::NONE:
        break;
    }
}

void StorageManager::Forget(const QString& key)
{
    Mirror::Forget(key);
    // Not `Instance`: an upload may end between scenes, or after the last.
    if (!s_latest)
        return;
    s_latest->textureCacheDictionary.remove(key);
    s_latest->gifCacheDictionary.remove(key);
    // The load in flight may carry the old file, so `Finish` has to fetch anew. Without the check,
    // `list[key]` would create an entry for a load that never started.
    if (s_latest->IsLoading(key))
        s_latest->list[key].isOutdated = true;
}

} // namespace Zintu
