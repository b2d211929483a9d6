/*
 * Replaces the episode's blocks, then builds and sizes a segment for each screen. The segments
 * come before the reactions, which are pinned to them through the blocks' pointers.
 */
#include "reader/chat/script/ScriptReader.h"

#include "platform/runtime/Items.h"

namespace Zintu {

namespace {
// From this many on, a short screen's share would be too small to see.
constexpr int equalSegmentsFrom = 16;
} // namespace

void ScriptReader::OnCreate()
{
    connect(progressBarParent, &QQuickItem::widthChanged, this, &ScriptReader::SizeSegments);
}

void ScriptReader::ReadBlocks(const QList<SceneDocuments>& sceneList, const Notice& onLoaded)
{
    blocksList = ParseScenes(sceneList, cast);
    initProgressBar();
    LoadReactions(onLoaded);
}

void ScriptReader::ReadScript(const QString& script, const Notice& onLoaded)
{
    blocksList = ParseScript(script, cast);
    initProgressBar();
    onLoaded();
}

void ScriptReader::initProgressBar()
{
    DestroyAll(barsList);
    for (Block& block : blocksList) {
        if (block.isFirstBlockOfScreen)
            barsList.append(Instantiate<Bar>(bar, progressBarParent));
        block.script = this;
        // Relies on the first block of the list being flagged as first of its screen, as both
        // parsers see to; otherwise there would be no segment yet.
        block.progressBar = barsList.last();
        block.progressBar->Init();
    }
    SizeSegments();
}

void ScriptReader::SizeSegments()
{
    const qreal length = progressBarParent->width();
    for (Bar* segment : std::as_const(barsList)) {
        // With 5 of 20 blocks a segment gets a quarter of the length less the spare part; 16
        // segments on a length of 320 get 20 each.
        if (barsList.size() < equalSegmentsFrom)
            segment->UpdateWidth(BlockCount(), length);
        else
            segment->setWidth(length / qreal(barsList.size()));
    }
}

} // namespace Zintu
