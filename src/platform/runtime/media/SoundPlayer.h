#pragma once

#include "platform/runtime/media/MediaPlayer.h"

namespace Zintu {

/// Plays a sound file.
class SoundPlayer final : public MediaPlayer {
public:
    SoundPlayer() : MediaPlayer(false) {}
};

} // namespace Zintu
