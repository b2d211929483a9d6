#pragma once

#include "core/tabs/Tab.h"

namespace Zintu {

/// A bar of tabs, declared as its children, each of which shows one container. A hidden tab keeps its index.
class Tabs : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabsBase)
    WIRED_LIST(QQuickItem, containers) // In the order of the tabs.
    SHOWN(int, selectedIndex, -1)

public:
    /// Shows container `j` afresh, also when it is the one shown.
    Q_INVOKABLE void OnSelected(int j);
    Q_INVOKABLE void SelectWithoutDisable(int j);
    /// Labels each tab with its name.
    void UpdateName();

    QList<Tab*> tabs;

protected:
    void componentComplete() override;

private:
    /// What tab `j` shows.
    QQuickItem* Shown(int j) const;
};

} // namespace Zintu
