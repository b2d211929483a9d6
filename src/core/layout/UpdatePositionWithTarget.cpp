/*
 * Requests a polish whenever either item may have moved, so several moves share one positioning.
 * Placing the target wakes its own watcher too, but the next polish finds it in place and changes
 * nothing.
 */
#include "core/layout/UpdatePositionWithTarget.h"

namespace Zintu {

void UpdatePositionWithTarget::OnEnable()
{
    m_ownWatcher.emplace(this, [this] { polish(); });
    m_targetWatcher.emplace(target, [this] { polish(); });
    polish();
}

void UpdatePositionWithTarget::OnDisable()
{
    m_ownWatcher.reset();
    m_targetWatcher.reset();
}

void UpdatePositionWithTarget::updatePolish()
{
    if (target && IsActive())
        target->setPosition(mapToItem(target->parentItem(), boundingRect().center()) - target->boundingRect().center());
}

} // namespace Zintu
