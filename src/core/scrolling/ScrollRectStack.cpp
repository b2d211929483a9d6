/*
 * Turns a swipe or a screen reader's step into `StackLayout::Move`, where -1 goes one card deeper.
 */
#include "core/scrolling/ScrollRectStack.h"

namespace Zintu {

void ScrollRectStack::Swipe(QPointF firstPressPos, QPointF secondPressPos)
{
    // Pressed at x 300 and released at 200, this is -100, so the stack gets `Move(-1)`.
    const qreal sideways = secondPressPos.x() - firstPressPos.x();
    if (stackLayout && sideways != 0)
        stackLayout->Move(sideways < 0 ? -1 : 1);
}

bool ScrollRectStack::CanStep(Accessibility::Way way) const
{
    if (!stackLayout)
        return false;
    // In an empty stack 0 < -1 fails, so there is no step.
    if (way == Accessibility::Way::Right)
        return stackLayout->focusedIndex < stackLayout->CardCount() - 1;
    return way == Accessibility::Way::Left && stackLayout->focusedIndex > 0;
}

QQuickItem* ScrollRectStack::Step(Accessibility::Way way)
{
    if (!CanStep(way))
        return nullptr;
    // As a swipe to the left, which brings what lies to the right.
    stackLayout->Move(way == Accessibility::Way::Right ? -1 : 1);
    return stackLayout->FrontCard();
}

} // namespace Zintu
