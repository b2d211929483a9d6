#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A panel that eases towards a size, and then rests.
class LerpRectSize : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QSizeF, targetSize) // A negative width or height is left as it is.
    SHOWN(bool, isFrozen)

public:
    explicit LerpRectSize(QQuickItem* parent = nullptr);

    void SetTargetHeight(qreal target) { targetSize = QSizeF(-1, target); }

protected:
    void OnFrame(double) override;

private:
    std::array<QPropertyNotifier, 2> m_moveOnChange;
};

} // namespace Zintu
