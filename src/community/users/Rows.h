#pragma once

#include <QList>
#include <QQuickItem>
#include <QSet>

namespace Zintu {

/// Stacks `rows` in `container` in their order, before or among the items of `container` that are not in it.
/// Restacking an item costs as much as the container is long, so only those that are out of place move.
template <typename Row>
void PlaceInOrder(QQuickItem* container, const QList<Row*>& rows)
{
    const QSet<QQuickItem*> listed(rows.cbegin(), rows.cend());
    QList<QQuickItem*> placed = container->childItems();
    placed.removeIf([&listed](QQuickItem* item) { return !listed.contains(item); });
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (placed[index] == rows[index])
            continue;
        rows[index]->stackBefore(placed[index]);
        placed.removeOne(rows[index]);
        placed.insert(index, rows[index]);
    }
}

} // namespace Zintu
