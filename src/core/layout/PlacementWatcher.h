#pragma once

#include <QQuickItem>

#include <functional>

namespace Zintu {

/// Calls back whenever an item may have moved on screen: when it or anything above it moves, or changes its size.
class PlacementWatcher : public QObject {
public:
    PlacementWatcher(QQuickItem* item, std::function<void()> onChange);

private:
    std::function<void()> m_onChange;
};

} // namespace Zintu
