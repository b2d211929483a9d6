#pragma once

#include "core/storage/GifImage.h"
#include "platform/runtime/Picture.h"
#include "platform/runtime/media/VideoPlayer.h"
#include "reader/chat/script/Block.h"

namespace Zintu {

/// A slot for a still picture, a GIF or a video from the caches. A file that is still loading shows when it arrives.
class MediaViewer : public Zintu::Picture {
    Q_OBJECT
    QML_NAMED_ELEMENT(MediaViewerBase)
    WIRED(Zintu::GifImage, gifImage)
    SHOWN(bool, isVideo)

public:
    /// `path` is a cache key. What is shown already plays on. Only a video that starts reports its duration.
    void Set(const QString& path, const Block& block, MediaPlayer::OnStarted callbackDuration = {});
    /// Holds the picture that shows.
    void Stop();

protected:
    void OnCreate() override;
    /// Forgets its picture too, so that it does not come back with an earlier block's.
    void OnDisable() override;

private:
    void ShowIfCached();
    void LoadVideo(const QString& file);

    VideoPlayer videoPlayer{this};
    MediaPlayer::OnStarted callback;
    QString m_path;
};

} // namespace Zintu
