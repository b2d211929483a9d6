/*
 * Polls a view on each frame until none of its pictures is loading, then hides and emits loaded;
 * if the view is destroyed first, it hides without a signal.
 */
#include "reader/chat/blocks/BlockLoader.h"

namespace Zintu {

void BlockLoader::CheckBlock(BlockViewer* view)
{
    m_view = view;
    setVisible(true);
    SetWantsFrames(true);
}

void BlockLoader::Hide()
{
    m_view.clear();
    setVisible(false);
}

void BlockLoader::OnFrame(double)
{
    if (!m_view)
        return Hide();
    if (!m_view->isAllLoaded())
        return;
    // Hidden first, so that a slot which calls CheckBlock again is not undone.
    Hide();
    emit loaded();
}

} // namespace Zintu
