#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"

#include <QHash>
#include <QImage>

#include <optional>

namespace Zintu {

/// The one gateway to the stored files. It loads them through the mirror into caches that last as long as the scene.
class StorageManager : public Zintu::SceneComponent, public Singleton<StorageManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    struct GIF {
        QImage mFrame;
        double mFrameDelay = 0; ///< In seconds.
    };
    /// A file that was loaded. Pictures, GIFs and sounds are in their caches; any other file's bytes are here.
    using MaybeFile = std::optional<QByteArray>;

    /// The key of a file in the caches, which is also its path in the bucket.
    static QString CacheKey(bool addQualityPath, const QString& fileRelativePath);

    /// Answers once: at once from a cache, and otherwise later. A picture that is cached answers through `onLoad`,
    /// if there is one. `callback` receives nothing for a failure, for a sound that is cached, and for any video.
    void LoadFile(bool addQualityPath, const QString& fileRelativePath, Reply<MaybeFile> callback = {},
                  Notice onLoad = {});
    /// Whether `arrived` may still come for this key.
    bool IsLoading(const QString& key) const { return list.contains(key); }
    /// Empties the GIF cache.
    void CleanTextureCache() { gifCacheDictionary.clear(); }

    /// Fetches a picture from an http or https address, past the mirror and the caches. A failure calls nothing.
    static void LoadLiveFileFromURL(const QString& url, Reply<QImage> callback);
    /// Decodes a picture on this device, such as one from the gallery. A failure gives a null picture.
    static void LoadLocalPicture(const QString& filePath, Reply<QImage> callback);

    // These two belong to no scene.
    /// Stores a file in the current user's folder, and answers its name there, or nothing.
    static void UploadFile(const QString& filePath, const QString& prefix, Reply<std::optional<QString>> callback);
    /// Deletes a stored file, and its local copy.
    static void DeleteFile(const QString& filepath);

    QHash<QString, QImage> textureCacheDictionary;
    QHash<QString, QList<GIF>> gifCacheDictionary;
    QHash<QString, QString> videoCacheDictionary; ///< Local paths.
    QHash<QString, QString> audioCacheDictionary; ///< Local paths.

signals:
    /// A load has ended well: a picture, GIF, video or sound is in its cache now.
    void arrived(const QString& key);

private:
    struct Request {
        Reply<MaybeFile> callback;
        Notice onLoad;
    };
    /// A load in flight, with all who wait for it.
    struct Load {
        QList<Request> requests;
        bool isOutdated = false;
    };
    /// What a local copy holds, decoded by its kind.
    struct Content {
        QByteArray bytes;
        QImage picture;
        QList<GIF> frames;
    };

    static std::optional<Content> LoadLocalFile(const QString& localPath, const QList<GIF>& knownFrames);
    /// Drops all that is kept of a file that was replaced or deleted.
    static void Forget(const QString& key);

    bool AnswerFromCache(const QString& key, const Request& request) const;
    void Fetch(const QString& key);
    void Finish(const QString& key, const std::optional<Content>& content);
    void AddFileToCache(const QString& key, const Content& content);

    static inline QPointer<StorageManager> s_latest; ///< The one whose caches are in use.
    QHash<QString, Load> list;
};

} // namespace Zintu
