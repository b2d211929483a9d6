#pragma once

#include "platform/runtime/Picture.h"
#include "platform/runtime/media/MediaPlayer.h"

namespace Zintu {

/// Plays a video, with its own sound, in a picture. It has started once its first frame shows, and leaves its last.
class VideoPlayer final : public MediaPlayer {
public:
    explicit VideoPlayer(Picture* target) : MediaPlayer(true), m_target(target) {}

private:
    void OnFrame(const QImage& frame) override
    {
        if (m_target)
            m_target->SetImage(frame);
    }

    QPointer<Picture> m_target;
};

} // namespace Zintu
