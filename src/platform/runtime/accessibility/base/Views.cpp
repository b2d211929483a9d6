/*
 * Finds the scrolling views around a node by climbing its parents up to the Stage. The node itself
 * is left out even if it scrolls, and the innermost view comes first.
 */
#include "platform/runtime/accessibility/base/Views.h"

#include "platform/runtime/Stage.h"

namespace Zintu::Accessibility {

bool IsScrolling(const QQuickItem* item)
{
    return item->inherits("QQuickFlickable") || dynamic_cast<const Stepper*>(item);
}

QList<QQuickItem*> ViewsAround(const QQuickItem* node)
{
    QList<QQuickItem*> views;
    for (QQuickItem* item = node->parentItem(); item && !qobject_cast<Stage*>(item); item = item->parentItem()) {
        if (IsScrolling(item))
            views.append(item);
    }
    return views;
}

bool InAView(const QQuickItem* node)
{
    return !ViewsAround(node).isEmpty();
}

} // namespace Zintu::Accessibility
