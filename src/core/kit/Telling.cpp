/*
 * Passes items on to ScreenReader, looking first for a title among a screen's direct children.
 */
#include "core/kit/Telling.h"

#include "platform/runtime/accessibility/ScreenReader.h"

namespace Zintu {

void Telling::MoveInto(QQuickItem* area)
{
    ScreenReader::MoveInto(area);
}

void Telling::MoveToTitle(QQuickItem* screen)
{
    for (const QQuickItem* panel : screen->childItems()) {
        if (!panel->isVisible())
            continue;
        // A child without this property yields null, and the search goes on.
        if (auto* title = panel->property("titleItem").value<QQuickItem*>())
            return ScreenReader::MoveInto(title);
    }
    ScreenReader::MoveInto(screen);
}

} // namespace Zintu
