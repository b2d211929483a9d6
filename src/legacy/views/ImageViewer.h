#pragma once

#include "core/storage/GifImage.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/media/VideoPlayer.h"

namespace Zintu::Legacy {

/// Shows a picture, a GIF or a video. What it showed before stays until the next has a frame.
class ImageViewer : public Zintu::Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(MediaView)

public:
    enum class ImageType { IMAGE, GIF, VIDEO };

    explicit ImageViewer(QQuickItem* parent = nullptr);

    /// By the extension; nothing for a file that cannot be shown.
    static std::optional<ImageType> TypeOf(const QString& file);

    void SetTexture(const QImage& texture);
    void SetGif(const QByteArray& bytes, bool loop);
    void LoadVideo(const QString& path, bool loop);
    /// Shows a file of the open chapter. A GIF or a video that is missing changes nothing.
    void ShowAsset(const QString& file);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Stop();

    GifImage* gifPlayer;
    std::optional<VideoPlayer> videoPlayer;
    QString m_video; ///< Plays whenever the viewer is shown.
    bool m_videoLoops = false;
};

} // namespace Zintu::Legacy
