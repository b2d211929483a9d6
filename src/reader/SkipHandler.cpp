/*
 * Hides one list of items, then shows the other, so an item in both ends up visible; with a login
 * nothing changes.
 */
#include "reader/SkipHandler.h"

#include "config/AppState.h"

namespace Zintu {

void SkipHandler::OnEnable()
{
    if (AppState::IsLoggedIn)
        return;
    for (QQuickItem* item : std::as_const(objectsToDisable))
        item->setVisible(false);
    for (QQuickItem* item : std::as_const(objectsToEnable))
        item->setVisible(true);
}

} // namespace Zintu
