#pragma once

#include "core/layout/LerpRectSize.h"

namespace Zintu {

/// Shrinks a header by as much as its content has scrolled.
class ResponsiveHeader : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    WIRED(QQuickItem, contentPanel)
    WIRED(Zintu::LerpRectSize, targetPanel)
    SHOWN(qreal, minHeight, 550)
    SHOWN(qreal, maxHeight, 1080)

protected:
    /// `delta` is a Scroller's `normalizedPosition`. Past the end of the content the header stays as it is.
    void FollowScroll(QPointF delta);
};

} // namespace Zintu
