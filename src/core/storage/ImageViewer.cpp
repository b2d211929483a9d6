/*
 * Loads pictures through `StorageManager` and keeps the properties that describe the load. A load
 * starts in `Begin`, which drops the answers still due, and ends in `Loaded` or `Show`. A change
 * of `source` is marked as due and loaded at once if the viewer is active, or else in `OnEnable`.
 */
#include "core/storage/ImageViewer.h"

#include "core/storage/StorageManager.h"

namespace Zintu {

ImageViewer::ImageViewer(QQuickItem* parent) : Picture(parent)
{
    showsPlaceholder.setBinding([this] { return !hasImage && !isDisableIfFail && !m_waitsUnseen; });
    hasFailed.setBinding([this] { return !source.value().isEmpty() && isLoaded && !hasImage; });

    const auto follow = [this] {
        m_isSourceDue = true;
        if (IsActive())
            LoadSource();
    };
    // Without a source the picture came from a load operation, which these two must not undo.
    const auto followIfBound = [this, follow] {
        if (!source.value().isEmpty())
            follow();
    };
    // A `QPropertyNotifier` ends its callback when it is destroyed, so these are kept as long as
    // the viewer.
    m_loadOnChange = {source.addNotifier(follow), fallbackSource.addNotifier(followIfBound),
                      usesQualityFolder.addNotifier(followIfBound)};
}

void ImageViewer::LoadTextureFromURL(const QString& url)
{
    Load(true, url);
}

void ImageViewer::LoadTextureFromURLWithOptionalURL(const QString& url, const QString& otherurl)
{
    Load(true, url, otherurl);
}

void ImageViewer::LoadTextureFromURL(bool checkQuality, const QString& url)
{
    Load(checkQuality, url);
    // A cached picture has been shown by now and must stay. Otherwise the old one goes without a
    // fade, and `m_waitsUnseen` is set first so that the placeholder does not appear in the gap.
    if (!isLoaded && imageType == Config::FileType::IMAGE) {
        fadesIn = false;
        m_waitsUnseen = true;
        SetImage({});
        fadesIn = true;
    }
}

void ImageViewer::LoadLiveTextureFromURL(const QString& url, Notice callback)
{
    Begin({});
    fadesIn = true;
    StorageManager::LoadLiveFileFromURL(url, Tie([this, callback = std::move(callback)](const QImage& picture) {
                                            Show(picture);
                                            Notify(callback);
                                        }));
}

void ImageViewer::Clear()
{
    Begin({});
    SetImage({});
}

void ImageViewer::OnEnable()
{
    // A failed load is tried again each time the viewer is enabled.
    if (m_isSourceDue || hasFailed)
        LoadSource();
}

void ImageViewer::Begin(const QString& key)
{
    DropAnswers();
    URL = key;
    imageType = Config::GetFileType(key);
    videoPath.clear();
    fadesIn = false;
    m_waitsUnseen = false;
    isLoaded = false;
}

void ImageViewer::Load(bool addQualityPath, const QString& path, const QString& fallback)
{
    Begin(StorageManager::CacheKey(addQualityPath, path));
    // The answer itself is ignored, because the texture cache tells whether a picture came. The
    // fallback is loaded without a further fallback, so the chain ends after one.
    StorageManager::Instance()->LoadFile(addQualityPath, path, Tie([=, this](const StorageManager::MaybeFile&) {
                                             if (!fallback.isEmpty() &&
                                                 !StorageManager::Instance()->textureCacheDictionary.contains(URL))
                                                 Load(addQualityPath, fallback);
                                             else
                                                 Loaded();
                                         }));
    // `LoadFile` answers from a cache before it returns, which leaves `isLoaded` true and the fade
    // off. Only a picture that comes later fades in.
    if (!isLoaded)
        fadesIn = true;
}

void ImageViewer::LoadSource()
{
    m_isSourceDue = false;
    Clear();
    if (!source.value().isEmpty())
        Load(usesQualityFolder, source, fallbackSource);
}

void ImageViewer::Loaded()
{
    const StorageManager& storage = *StorageManager::Instance();
    if (imageType == Config::FileType::VIDEO || imageType == Config::FileType::GIF) {
        // A player shows these.
        videoPath = storage.videoCacheDictionary.value(URL);
        isLoaded = true;
        return;
    }
    // After a failure the key is absent and `value` gives a null picture, which still ends the
    // load.
    Show(storage.textureCacheDictionary.value(URL));
}

void ImageViewer::Show(const QImage& picture)
{
    // The picture is set before `isLoaded`; the other way round, `hasFailed` could turn true for a
    // moment.
    SetImage(picture);
    m_waitsUnseen = false;
    isLoaded = true;
}

} // namespace Zintu
