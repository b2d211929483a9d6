/*
 * Hands a block's pictures, sounds and haptics to their players. Play takes the keys and paths
 * from the view, so the view must have been preloaded. Lengths come back through durationKnown.
 */
#include "reader/chat/media/BlockMedia.h"

#include "reader/haptics/VibrationHandler.h"

namespace Zintu {

namespace {

void Fill(MediaViewer& slot, const QString& path, const Block& block, const MediaPlayer::OnStarted& onStarted = {})
{
    slot.setVisible(!path.isEmpty());
    if (!path.isEmpty())
        slot.Set(path, block, onStarted);
}

void Sound(AudioPlayer& player, const QString& url, const QString& name, const MediaPlayer::OnStarted& onStarted = {})
{
    // PlayAudio ignores an empty name and would let the last clip play on, so silence needs Stop.
    name.isEmpty() ? player.Stop() : player.PlayAudio(url, name, onStarted);
}

} // namespace

void BlockMedia::Play(const BlockViewer& view)
{
    const Block& block = *view.block;
    const auto report = Tie([this](double seconds) { emit durationKnown(seconds); });

    // Unlike the slots that Fill handles, the background stays visible when the block names no
    // scene picture.
    sceneImageViewer->setVisible(true);
    sceneImageViewer->Set(view.sceneImageURL, block);
    Fill(*inlineImageViewer, view.inlineImageURL, block);
    Fill(*fullScreenImageViewer, view.fullScreenImageURL, block, report);
    Sound(*blockAudio, view.blockAudioURL, block.blockAudio, report);
    Sound(*sceneAudio, view.sceneAudioURL, block.sceneAudio);
    VibrationHandler::Instance()->Vibrate(block.HapticPattern);
}

void BlockMedia::StopSound()
{
    blockAudio->Stop();
    sceneAudio->Stop();
}

void BlockMedia::Stop()
{
    fullScreenImageViewer->Stop();
    inlineImageViewer->Stop();
    StopSound();
    VibrationHandler::Instance()->Stop();
}

void BlockMedia::OnDisable()
{
    // The players and picture slots have an OnDisable of their own; the haptics are a shared
    // instance and have to be stopped from here.
    VibrationHandler::Instance()->Stop();
}

} // namespace Zintu
