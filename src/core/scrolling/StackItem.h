#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A card of a stack, which eases to the place, size and shade that its layout gives it.
class StackItem : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(StackItemBase)
    SHOWN(qreal, xPadding, 43)
    SHOWN(QPointF, targetPosition, 43, 0)
    SHOWN(qreal, targetScale, 1)
    SHOWN(qreal, fade)
    SHOWN(bool, isInFront)

public:
    void SetFade(qreal f) { fade = f; }
    void SetPosX(qreal x) { targetPosition = QPointF(x - xPadding, targetPosition.value().y()); }
};

} // namespace Zintu
