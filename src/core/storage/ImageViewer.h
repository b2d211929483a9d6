#pragma once

#include "config/Config.h"
#include "data/Callbacks.h"
#include "platform/runtime/Picture.h"

#include <array>

namespace Zintu {

/// Shows a stored picture, and a placeholder while there is none. Either bind `source`, or call the load operations.
/// Only the latest load counts.
class ImageViewer : public Zintu::Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(ImageViewerBase)
    SHOWN(QString, source)               // A storage path. It loads once the viewer is shown.
    SHOWN(QString, fallbackSource)       // Stands in when `source` fails.
    SHOWN(bool, usesQualityFolder, true) // Off for users' pictures.
    SHOWN(bool, isDisableIfFail)         // Nothing shows in place of the placeholder.
    SHOWN(bool, isLoaded)                // The latest load has ended, well or not.
    SHOWN(bool, hasFailed)               // The latest load of `source` has ended without a picture.
    SHOWN(bool, showsPlaceholder)
    SHOWN(bool, fadesIn) // What was at hand at once shows at once.

public:
    explicit ImageViewer(QQuickItem* parent = nullptr);

    /// From the quality folder. What is shown stays until the load ends.
    void LoadTextureFromURL(const QString& url);
    void LoadTextureFromURLWithOptionalURL(const QString& url, const QString& otherurl);
    /// Nothing shows until the load ends.
    void LoadTextureFromURL(bool checkQuality, const QString& url);
    /// From a web address. A failure changes nothing and calls nothing.
    void LoadLiveTextureFromURL(const QString& url, Notice callback = {});
    /// Gives up the picture and any load.
    void Clear();

    QString URL; ///< The cache key of the latest load.
    Config::FileType imageType = Config::FileType::NONE;
    QString videoPath;

protected:
    void OnEnable() override;

private:
    void Begin(const QString& key);
    void Load(bool addQualityPath, const QString& path, const QString& fallback = {});
    void LoadSource();
    void Loaded();
    void Show(const QImage& picture);

    QProperty<bool> m_waitsUnseen;
    bool m_isSourceDue = false;
    std::array<QPropertyNotifier, 3> m_loadOnChange;
};

} // namespace Zintu
