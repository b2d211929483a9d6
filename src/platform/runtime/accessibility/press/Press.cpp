/*
 * Gives a press to the first waiting guard that covers the point, or else sends it to the window
 * as a tap.
 */
#include "platform/runtime/accessibility/press/Press.h"

#include "platform/runtime/accessibility/base/Marks.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Handover.h"
#include "platform/runtime/accessibility/press/Fingertip.h"

namespace Zintu::Accessibility {

void Press(QQuickItem* node, QPointF point, const QString& action)
{
    for (Marks* guard : Marks::Waiting()) {
        const QQuickItem* item = guard->Item();
        if (item && item->window() == node->window() && IsShown(item) && SceneRect(item).contains(point))
            return guard->Hold(node, action);
    }
    Fingertip::Tap(node->window(), point);
    // The tap is sent synchronously, so the window has already handled it here.
    Handover::Pressed(node);
}

} // namespace Zintu::Accessibility
