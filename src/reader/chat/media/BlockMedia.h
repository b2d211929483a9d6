#pragma once

#include "reader/chat/blocks/BlockViewer.h"
#include "reader/chat/media/AudioPlayer.h"
#include "reader/chat/media/MediaViewer.h"

namespace Zintu {

/// All that goes with the current block: its three pictures, its sound, its music and its haptics.
class BlockMedia : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(Zintu::MediaViewer, sceneImageViewer)
    WIRED(Zintu::MediaViewer, inlineImageViewer)
    WIRED(Zintu::MediaViewer, fullScreenImageViewer)
    WIRED(Zintu::AudioPlayer, blockAudio)
    WIRED(Zintu::AudioPlayer, sceneAudio)

public:
    void Play(const BlockViewer& view);
    void StopSound();
    /// All but the background.
    void Stop();

signals:
    /// The block's sound or its full-screen video has started, and lasts this long.
    void durationKnown(double seconds);

protected:
    void OnDisable() override;
};

} // namespace Zintu
