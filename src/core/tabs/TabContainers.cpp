/*
 * Keeps a panel's height equal to what its container has left beside the listed siblings, by
 * subscribing the calculation to each of their heights.
 */
#include "core/tabs/TabContainers.h"

namespace Zintu {

void TabContainers::Resize()
{
    if (!container)
        return;
    qreal left = container->height();
    for (const QQuickItem* sibling : std::as_const(layoutRects))
        left -= sibling->height();
    heightForBottomPanel = left;
    setImplicitHeight(left);
}

void TabContainers::OnStart()
{
    if (!container)
        return;
    for (const QQuickItem* item : layoutRects + QList{container.data()})
        connect(item, &QQuickItem::heightChanged, this, &TabContainers::Resize);
    // The signals tell of later changes only, so the first height is worked out here.
    Resize();
}

void TabContainers::ShowLinked(bool isShown)
{
    for (QQuickItem* item : std::as_const(linkedObjects))
        item->setVisible(isShown);
}

} // namespace Zintu
