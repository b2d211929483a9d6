/*
 * Steps through the script one block at a time. `c` counts the revealed blocks, so it is also the
 * index of the next one, and `c - 1` that of the current one. A step forward shows its block first
 * and counts it after; a step back lowers the count first.
 */
#include "config/AppState.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "reader/Leaving.h"
#include "reader/chat/ReadingScreen.h"

namespace Zintu {

void ReadingScreen::MoveNext(bool InputFromUser)
{
    if (c >= scriptReader->BlockCount())
        return EndEpisode();

    if (scriptReader->blocksList[c].isFirstBlockOfScreen)
        media->StopSound();
    parentContainer->ShowBlock(c, InputFromUser);
    UpdateAssets(c);
    parentContainer->View(c).EnabledByUser(InputFromUser);
    if (c > 0)
        parentContainer->View(c - 1).SendTapEvent();
    CountNext();
    // With an opening point of 4, a `c` of 5 is the first that is kept, as block index 4.
    if (c > m_blockIndex)
        m_saver->Keep(c - 1, Fraction());
}

void ReadingScreen::MoveBack()
{
    if (c <= 1)
        return;

    --c;
    // The bar belongs to the block being taken back, so it is reduced before `scene` moves off it.
    scriptReader->barsList[scene]->ReduceBar();
    if (scriptReader->blocksList[c].isFirstBlockOfScreen)
        --scene;
    parentContainer->ShowBlock(c - 1, true);
    UpdateAssets(c - 1);
}

void ReadingScreen::CountNext()
{
    // `scene` starts at -1, so the first block has to begin a screen, or there is no bar to
    // update.
    if (scriptReader->blocksList[c].isFirstBlockOfScreen)
        ++scene;
    scriptReader->barsList[scene]->UpdateBar();
    ++c;
}

// Of 10 blocks, showing the fifth gives 5/10. Going back to the fourth has `c` at 4 and gives 5/10
// again.
void ReadingScreen::UpdateAssets(int i)
{
    BlockViewer& view = parentContainer->View(i);
    inputHandler->CanceInvokeNextBlock();
    media->Play(view);
    textSceneHandler->Show(view);
    Tell(view);
    // From the counter and not from `i`, so that a single step back leaves the fill where it was.
    progressImages = qreal(c + 1) / scriptReader->BlockCount();
}

void ReadingScreen::Tell(BlockViewer& view) const
{
    // A picture that fills the screen stands in for the conversation; one within it only goes with a line.
    if (!view.fullScreenImageURL.isEmpty())
        ScreenReader::MoveInto(media->fullScreenImageViewer);
    else if (view.hasBubble && !view.text.value().isEmpty())
        ScreenReader::MoveInto(&view);
    else if (!view.inlineImageURL.isEmpty())
        ScreenReader::MoveInto(media->inlineImageViewer);
}

void ReadingScreen::EndEpisode()
{
    if (std::exchange(m_hasEnded, true))
        return;
    // Comes before the `Tie` below, since it drops the pending answers.
    Halt();
    parentContainer->View(c - 1).SendTapEvent();

    if (hasNextEpisode && AppState::AutoPlayNextEpisode())
        SaveAndThen([this](const Notice& onSaved) { SaveProgress(onSaved); }, Tie([this] { emit nextEpisodeDue(); }));
    else
        emit episodeEnded();
}

} // namespace Zintu
