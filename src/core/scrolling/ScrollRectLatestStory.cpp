/*
 * Lets `scrollable` follow whether the page's position is at most 0.05, and clears it once the
 * list's own passes 1; `alwaysScrollable` overrides both.
 */
#include "core/scrolling/ScrollRectLatestStory.h"

namespace Zintu {

namespace {
constexpr qreal nearTheEnd = 0.05;
}

void ScrollRectLatestStory::OnParentDrag(QPointF delta)
{
    scrollable = alwaysScrollable || delta.y() <= nearTheEnd;
}

void ScrollRectLatestStory::OnScroll(QPointF delta)
{
    if (alwaysScrollable)
        scrollable = true;
    else if (delta.y() > 1)
        scrollable = false;
}

} // namespace Zintu
