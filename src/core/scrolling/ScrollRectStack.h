#pragma once

#include "core/scrolling/StackLayout.h"

namespace Zintu {

/// Turns sideways swipes into steps through a stack of cards. Other drags are left to the page around it.
class ScrollRectStack : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScrollRectStackBase)
    WIRED(Zintu::StackLayout, stackLayout)

public:
    Q_INVOKABLE void Swipe(QPointF firstPressPos, QPointF secondPressPos);
};

} // namespace Zintu
