#pragma once

#include "core/layout/PlacementWatcher.h"
#include "platform/runtime/SceneComponent.h"

#include <optional>

namespace Zintu {

namespace RectTransformExtensions {

/// Whether two items share some area of the screen. Edges that only touch do not count.
bool WorldSpaceOverlaps(const QQuickItem* overlaping, const QQuickItem* overlaped);

} // namespace RectTransformExtensions

/// Tells when an item enters or leaves the view. It looks `delayTime` seconds after something moved, and never else.
class InsideRectEvent : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, overlaping) // This item, unless set.
    WIRED(QQuickItem, overlaped)  // The canvas, unless set.
    SHOWN(bool, isInside)
    SHOWN(qreal, delayTime, 1)

signals:
    void insideAction();
    void outiseAction();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScheduleTest();
    void Test();

    std::optional<PlacementWatcher> m_itemWatcher;
    std::optional<PlacementWatcher> m_viewWatcher;
    Clock::Ticket m_nextTest;
};

} // namespace Zintu
