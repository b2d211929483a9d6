/*
 * Plays decoded frames by adding up the time that passes. `ShowFrame` shows one, restarts the
 * count and decides whether more frame calls are wanted.
 */
#include "core/storage/GifImage.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void GifImage::ShowGif(const QString& path, const QList<StorageManager::GIF>& framesList, bool loop)
{
    // `OnFrame` needs at least one frame for its `at` and `%`, so an empty list never gets that
    // far.
    if (framesList.isEmpty())
        return Stop();
    if (!uITexture)
        uITexture = FindAbove<Picture>(this);
    m_path = path;
    gifs = framesList;
    isLoop = loop;
    ShowFrame(0);
}

void GifImage::Stop()
{
    m_path.clear();
    gifs.clear();
    isLoaded = false;
    SetWantsFrames(false);
}

void GifImage::OnFrame(double seconds)
{
    mTime += seconds;
    if (mTime >= gifs.at(mCurFrame).mFrameDelay)
        ShowFrame((mCurFrame + 1) % int(gifs.size()));
}

void GifImage::ShowFrame(int frame)
{
    mCurFrame = frame;
    mTime = 0;
    if (uITexture)
        uITexture->SetImage(gifs.at(frame).mFrame);
    // Without `isLoop` the last frame ends the run: of three frames, 2 < 2 fails.
    isLoaded = isLoop || frame < gifs.size() - 1;
    SetWantsFrames(isLoaded && gifs.size() > 1);
}

} // namespace Zintu
