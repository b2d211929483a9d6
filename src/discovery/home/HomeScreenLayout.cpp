#include "discovery/home/HomeScreenLayout.h"

namespace Zintu {

namespace {
constexpr qreal openEnoughToTap = 50;
}

void HomeScreenLayout::OnScroll(QPointF delta)
{
    if (delta.y() >= 0 && !isAlwaysShowCategories)
        SetBarHeight(std::clamp(-contentPanel->y(), 0.0, maxHeight - minHeight));
}

void HomeScreenLayout::UpdateSize(bool val)
{
    isAlwaysShowCategories = val;
    if (val)
        SetBarHeight(maxHeight);
    else
        OnScroll({1, 1});
}

void HomeScreenLayout::SetBarHeight(qreal barHeight)
{
    targetPanel->SetTargetHeight(barHeight);
    categoryMenu->isInteractable = barHeight > openEnoughToTap;
}

} // namespace Zintu
