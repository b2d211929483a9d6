/*
 * Resizes the tab container, if there is one, before the header follows.
 */
#include "core/layout/RespnsiveLayout.h"

namespace Zintu {

void RespnsiveLayout::OnScroll(QPointF delta)
{
    if (tabContainer)
        tabContainer->Resize();
    FollowScroll(delta);
}

} // namespace Zintu
