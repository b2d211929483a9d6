/*
 * Builds the hidden line views of one page, and sets up its scene whenever the reader turns to it.
 */
#include "legacy/views/ScreenView.h"

#include "legacy/hub/Manager.h"
#include "platform/runtime/Items.h"

namespace Zintu::Legacy {

void ScreenView::SetData(const Screen& page, int number)
{
    index = number;
    sceneImage = page.sceneImage;
    sceneAudio = page.sceneAudio;
    for (const ScriptLine& line : page.blocksList)
        AddBlock(line, ++number);
}

void ScreenView::AddBlock(const ScriptLine& line, int number)
{
    auto* block = Instantiate<Block>(blockTemplate, uIGrid);
    block->index = number;
    // Read before the block is appended, or it would be its own predecessor. The first line gets
    // null.
    block->previousBlock = blocks.value(blocks.size() - 1);
    block->SetData(line);
    blocks.append(block);
}

void ScreenView::Show(ImageViewer& viewer)
{
    // A page may be shown again with lines still visible from last time; the reader then reveals
    // those it needs.
    for (Block* block : blocks)
        block->setVisible(false);
    setVisible(true);
    viewer.ShowAsset(sceneImage);
    Manager& hub = *Manager::Instance();
    sceneAudio.isEmpty() ? hub.StopSceneAudio() : hub.PlaySceneAudio(sceneAudio);
}

} // namespace Zintu::Legacy
