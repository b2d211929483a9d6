#include "core/tabs/Tabs.h"

#include "platform/runtime/Items.h"

namespace Zintu {

void Tabs::OnSelected(int j)
{
    if (QQuickItem* container = containers.value(j))
        container->setVisible(false);
    SelectWithoutDisable(j);
}

void Tabs::SelectWithoutDisable(int j)
{
    for (int i = 0; i < tabs.size(); ++i) {
        tabs[i]->isSelected = i == j;
        if (QQuickItem* container = containers.value(i); container && i != j)
            container->setVisible(false);
    }
    selectedIndex = j;
    if (QQuickItem* container = containers.value(j))
        container->setVisible(true);
}

void Tabs::UpdateName()
{
    for (Tab* tab : std::as_const(tabs))
        tab->label = tab->objectName();
}

void Tabs::componentComplete()
{
    tabs = FindAll<Tab>(this);
    for (int i = 0; i < tabs.size(); ++i)
        connect(tabs[i], &Tab::clicked, this, [this, i] { OnSelected(i); });
    UpdateName();
    SceneComponent::componentComplete();
}

} // namespace Zintu
