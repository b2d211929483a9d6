#include "core/scrolling/ScrollRectStack.h"

namespace Zintu {

void ScrollRectStack::Swipe(QPointF firstPressPos, QPointF secondPressPos)
{
    const qreal sideways = secondPressPos.x() - firstPressPos.x();
    if (stackLayout && sideways != 0)
        stackLayout->Move(sideways < 0 ? -1 : 1);
}

} // namespace Zintu
