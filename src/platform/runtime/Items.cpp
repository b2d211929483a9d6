#include "platform/runtime/Items.h"

#include "platform/runtime/SceneComponent.h"

#include <QQmlEngine>

namespace Zintu {

QQuickItem* InstantiateItem(QQmlComponent* prefab, QQuickItem* parent, QQmlContext* context)
{
    if (!context)
        context = prefab->creationContext() ? prefab->creationContext() : prefab->engine()->rootContext();

    // Our templates are compiled into the program, so one that does not load is a defect of the build.
    auto* item = qobject_cast<QQuickItem*>(prefab->beginCreate(context));
    if (!item)
        qFatal("A template makes no item: %s", qPrintable(prefab->errorString()));
    item->setParent(parent);
    item->setParentItem(parent);
    prefab->completeCreate();
    return item;
}

void Destroy(QQuickItem* item)
{
    if (!item)
        return;
    SceneComponent::Retire(item);
    item->setVisible(false);
    item->deleteLater();
}

} // namespace Zintu
