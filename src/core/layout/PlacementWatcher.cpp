/*
 * Connects one callback to the position and size signals of the item and its ancestors. The
 * parents are read once, at construction; a null item connects nothing.
 */
#include "core/layout/PlacementWatcher.h"

namespace Zintu {

PlacementWatcher::PlacementWatcher(QQuickItem* item, std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    for (; item; item = item->parentItem()) {
        for (const auto signal :
             {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged, &QQuickItem::heightChanged})
            connect(item, signal, this, [this] { m_onChange(); });
    }
}

} // namespace Zintu
