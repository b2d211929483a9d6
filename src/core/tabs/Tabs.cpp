/*
 * Ties tabs to containers by position: the tab at index i belongs to containers[i]. On completion
 * the tabs are collected once and their clicks wired, and a click runs OnSelected, which hides the
 * chosen container and leaves the rest to SelectWithoutDisable.
 */
#include "core/tabs/Tabs.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/accessibility/ScreenReader.h"

namespace Zintu {

void Tabs::OnSelected(int j)
{
    // Hiding it first gives a container that is already visible a real change when it is shown
    // again; setVisible(true) alone would do nothing.
    if (QQuickItem* container = containers.value(j))
        container->setVisible(false);
    SelectWithoutDisable(j);
}

void Tabs::SelectWithoutDisable(int j)
{
    // An index of -1 matches no tab, so it deselects them and hides their containers.
    for (int i = 0; i < tabs.size(); ++i) {
        tabs[i]->isSelected = i == j;
        if (QQuickItem* container = containers.value(i); container && i != j)
            container->setVisible(false);
    }
    selectedIndex = j;
    if (QQuickItem* container = containers.value(j))
        container->setVisible(true);
}

QQuickItem* Tabs::Shown(int j) const
{
    if (QQuickItem* container = containers.value(j))
        return container;
    // Tabs without containers show the items that follow the bar.
    const QList<QQuickItem*> siblings = parentItem() ? parentItem()->childItems() : QList<QQuickItem*>();
    // Without a parent the list is empty and indexOf gives -1, so the search starts at 0, which is
    // the end, and finds nothing.
    const auto after = std::find_if(siblings.begin() + siblings.indexOf(this) + 1, siblings.end(),
                                    [](const QQuickItem* sibling) { return sibling->isVisible(); });
    return after != siblings.end() ? *after : nullptr;
}

void Tabs::UpdateName()
{
    for (Tab* tab : std::as_const(tabs))
        tab->label = tab->objectName();
}

void Tabs::componentComplete()
{
    tabs = FindAll<Tab>(this);
    for (int i = 0; i < tabs.size(); ++i) {
        connect(tabs[i], &Tab::clicked, this, [this, i] {
            OnSelected(i);
            // What a reader chose to see is where a screen reader goes on.
            if (Accessibility::IsOn())
                ScreenReader::MoveInto(Shown(i));
        });
        connect(tabs[i], &Tab::objectNameChanged, this, &Tabs::UpdateName);
    }
    UpdateName();
    SceneComponent::componentComplete();
}

} // namespace Zintu
