/*
 * Turns the content's offset into a target height: between 550 and 1080, 200 scrolled gives 880,
 * and 700 gives 550.
 */
#include "core/layout/ResponsiveHeader.h"

namespace Zintu {

void ResponsiveHeader::FollowScroll(QPointF delta)
{
    if (delta.y() < 0 || !contentPanel || !targetPanel)
        return;
    const qreal scrolled = -contentPanel->y();
    targetPanel->SetTargetHeight(std::max<qreal>(minHeight, std::min<qreal>(maxHeight - scrolled, maxHeight)));
}

} // namespace Zintu
