/*
 * Switches one view between a still picture, a GIF and a video. Each way in calls `Stop()` first,
 * so that what ran before cannot go on over the new content.
 */
#include "legacy/views/ImageViewer.h"

#include "legacy/hub/Manager.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Decoding.h"

namespace Zintu::Legacy {

ImageViewer::ImageViewer(QQuickItem* parent) : Picture(parent), gifPlayer(new GifImage)
{
    // The first parent owns and deletes the player, and the second places it in the scene.
    gifPlayer->setParent(this);
    gifPlayer->setParentItem(this);
}

std::optional<ImageViewer::ImageType> ImageViewer::TypeOf(const QString& file)
{
    // The script reader asks this too: a scene line whose file has no type here keeps the picture
    // from before.
    const QString name = Manager::CleanFileName(file);
    if (name.endsWith(".png"))
        return ImageType::IMAGE;
    if (name.endsWith(".gif"))
        return ImageType::GIF;
    return name.endsWith(".mp4") ? std::optional(ImageType::VIDEO) : std::nullopt;
}

void ImageViewer::SetTexture(const QImage& texture)
{
    Stop();
    SetImage(texture);
}

void ImageViewer::SetGif(const QByteArray& bytes, bool loop)
{
    Stop();
    // Decoding happens in the background, so the frames arrive after this method has returned.
    RunInBackground([bytes] { return DecodeAnimation(bytes); }, Tie([this, loop](const QList<DecodedFrame>& decoded) {
                        QList<StorageManager::GIF> frames;
                        for (const DecodedFrame& frame : decoded)
                            frames.append({frame.image, frame.seconds});
                        gifPlayer->ShowGif({}, frames, loop);
                    }));
}

void ImageViewer::LoadVideo(const QString& path, bool loop)
{
    Stop();
    m_video = path;
    m_videoLoops = loop;
    if (!videoPlayer)
        videoPlayer.emplace(this);
    // A hidden viewer only remembers the video, and `OnEnable()` starts it later.
    if (IsActive())
        videoPlayer->Play(m_video, m_videoLoops);
}

void ImageViewer::ShowAsset(const QString& file)
{
    const ChapterMedia& media = Manager::Instance()->media;
    // A file of unknown type is treated as a picture, which still ends a running GIF or video.
    const ImageType type = TypeOf(file).value_or(ImageType::IMAGE);
    if (type == ImageType::IMAGE)
        SetTexture(media.GetAssetTexture(file));
    else if (type == ImageType::GIF && media.gif.contains(file))
        SetGif(media.gif[file], Manager::isLoopGif(file));
    else if (type == ImageType::VIDEO && media.videos.contains(file))
        LoadVideo(media.videos[file], Manager::isLoopVidoe(file));
}

void ImageViewer::OnEnable()
{
    // `LoadVideo()` creates the player whenever it sets this path, so a path here means there is a
    // player.
    if (!m_video.isEmpty())
        videoPlayer->Play(m_video, m_videoLoops);
}

void ImageViewer::OnDisable()
{
    if (videoPlayer)
        videoPlayer->Stop();
}

void ImageViewer::Stop()
{
    DropAnswers();
    gifPlayer->Stop();
    // Forgotten here, or the next showing would start the old video again. Hiding alone keeps the
    // path.
    m_video.clear();
    OnDisable();
}

} // namespace Zintu::Legacy
