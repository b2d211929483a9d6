/*
 * Takes the target panel's height at start as `maxHeight`. Until then, or without a panel,
 * scrolling only resizes the tab containers.
 */
#include "core/layout/ResponsiveScroll.h"

namespace Zintu {

void ResponsiveScroll::OnScroll(QPointF delta)
{
    if (m_knowsHeight)
        FollowScroll(delta);
    for (TabContainers* container : std::as_const(scrollView))
        container->Resize();
}

void ResponsiveScroll::OnStart()
{
    m_knowsHeight = !targetPanel.isNull();
    if (m_knowsHeight)
        maxHeight = targetPanel->height();
}

} // namespace Zintu
