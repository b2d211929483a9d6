#include "discovery/home/HomeScreenLayout.h"

namespace Zintu {

namespace {

constexpr qreal openEnoughToTap = 50;
/// How long the page stays put before it counts as resting.
constexpr double restSeconds = 0.25;

} // namespace

void HomeScreenLayout::OnScroll(QPointF delta)
{
    if (delta.y() < 0 || isAlwaysShowCategories)
        return;
    SetBarHeight(std::clamp(-contentPanel->y(), 0.0, maxHeight - minHeight));
    CancelInvoke("Rest");
    Invoke("Rest", restSeconds, [this] { OnScrollRested(); });
}

void HomeScreenLayout::OnScrollRested()
{
    const qreal offset = -contentPanel->y();
    const qreal open = maxHeight - minHeight;
    // The content's parent is the page itself, which is moving while a finger holds it, even a still one.
    if (isAlwaysShowCategories || offset <= 0 || offset >= open ||
        contentPanel->parentItem()->property("moving").toBool())
        return;
    emit settle(offset < open / 2 ? 0 : open);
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
