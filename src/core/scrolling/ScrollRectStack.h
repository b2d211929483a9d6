#pragma once

#include "core/scrolling/StackLayout.h"
#include "platform/runtime/accessibility/base/Views.h"

namespace Zintu {

/// Turns sideways swipes into steps through a stack of cards. Other drags are left to the page around it. A screen
/// reader steps as a swipe does: "Scroll Right" brings the next card forward, and "Scroll Left" the one before.
class ScrollRectStack : public Zintu::SceneComponent, public Accessibility::Stepper {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollRectStackBase)
    WIRED(Zintu::StackLayout, stackLayout)

public:
    Q_INVOKABLE void Swipe(QPointF firstPressPos, QPointF secondPressPos);

    bool CanStep(Accessibility::Way way) const override;
    QQuickItem* Step(Accessibility::Way way) override;
};

} // namespace Zintu
