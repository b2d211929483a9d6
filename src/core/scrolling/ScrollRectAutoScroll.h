#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Scrolls a view down at a steady pace while it is shown.
class ScrollRectAutoScroll : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, view)       // A Flickable.
    SHOWN(qreal, scrollSpeed, 10) // In lengths of the content per second.
    SHOWN(qreal, f, 1)            // 1 at the top and 0 at the bottom, where it does not stop.

protected:
    void OnCreate() override { SetWantsFrames(true); }
    void OnFrame(double seconds) override;
};

} // namespace Zintu
