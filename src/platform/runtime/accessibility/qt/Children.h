#pragma once

#include <QAccessible>
#include <QQuickItem>

/// How an interface whose children are a list of items answers for them, as the window and the canvas do.
namespace Zintu::Accessibility {

/// The interface of the item at `index` of `items`, if there is one.
template <typename Items>
QAccessibleInterface* ChildOf(const Items& items, int index)
{
    QQuickItem* item = items.value(index);
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

/// Where the item of `child` stands in `items`, or -1.
template <typename Items>
int IndexOfChild(const Items& items, const QAccessibleInterface* child)
{
    auto* item = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    return item ? int(items.indexOf(item)) : -1;
}

} // namespace Zintu::Accessibility
