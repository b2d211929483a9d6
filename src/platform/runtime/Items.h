#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace Zintu {

/// Every item of type T in a tree, its root included, parents first.
template <typename T>
QList<T*> FindAll(QQuickItem* tree)
{
    QList<T*> found;
    const auto visit = [&found](const auto& self, QQuickItem* item) -> void {
        if (auto* match = qobject_cast<T*>(item))
            found.append(match);
        for (QQuickItem* child : item->childItems())
            self(self, child);
    };
    visit(visit, tree);
    return found;
}

/// The nearest item of type T above `item`, if any.
template <typename T>
T* FindAbove(const QQuickItem* item)
{
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (auto* match = qobject_cast<T*>(above))
            return match;
    }
    return nullptr;
}

/// Makes an item from a template as the last child of `parent`, which owns it.
/// Without a `context` the item sees the names around the template.
QQuickItem* InstantiateItem(QQmlComponent* prefab, QQuickItem* parent, QQmlContext* context = nullptr);

template <typename T>
T* Instantiate(QQmlComponent* prefab, QQuickItem* parent, QQmlContext* context = nullptr)
{
    auto* item = qobject_cast<T*>(InstantiateItem(prefab, parent, context));
    Q_ASSERT(item);
    return item;
}

/// Disables and hides an item at once, and deletes it soon after. The only safe way to be rid of a component.
void Destroy(QQuickItem* item);

/// Destroys every item of a list, and empties it.
template <typename List>
void DestroyAll(List& items)
{
    for (const auto& item : std::exchange(items, {}))
        Destroy(item);
}

} // namespace Zintu
