#pragma once

#include <QPointF>

class QQuickWindow;

namespace Zintu::Accessibility {

/// Touches the window where a screen reader presses a node, so that the press meets what a finger meets there: the
/// control's own handling, and every guard that lies over it.
class Fingertip {
public:
    static void Tap(QQuickWindow* window, QPointF point);
    /// Lets go after `seconds` on the app's clock, as long as a long press takes.
    static void Hold(QQuickWindow* window, QPointF point, double seconds);
};

} // namespace Zintu::Accessibility
