/*
 * Lowers `f` as time passes and moves the view to match; content shorter than the view stays at 0.
 */
#include "core/scrolling/ScrollRectAutoScroll.h"

namespace Zintu {

void ScrollRectAutoScroll::OnFrame(double seconds)
{
    f = f - seconds * scrollSpeed;
    if (view)
        view->setProperty("contentY",
                          (1 - f) * std::max(0.0, view->property("contentHeight").toReal() - view->height()));
}

} // namespace Zintu
