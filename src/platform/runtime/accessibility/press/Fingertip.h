#pragma once

#include <QPointF>

#include <functional>

class QEvent;
class QQuickWindow;

namespace Zintu::Accessibility {

/// Touches the window where a screen reader presses a node, so that the press meets what a finger meets there: the
/// control's own handling, and every guard that lies over it. It shares the primary pointer with a real finger, so it
/// never touches while one is down, which would take that finger's tap away.
class Fingertip {
public:
    static void Tap(QQuickWindow* window, QPointF point);
    /// Lets go after `seconds` on the app's clock, as long as a long press takes.
    static void Hold(QQuickWindow* window, QPointF point, double seconds);

    /// Whether the touch that the window is sent now is this one's rather than a real finger's.
    static bool Touching();
    /// Follows a real finger or mouse on the window, from the events that the window is sent.
    static void Watch(const QEvent* event);
    /// Runs `touch` at once if no real finger is down, or else once it has lifted and its tap has been taken.
    static void WhenFree(std::function<void()> touch);
};

} // namespace Zintu::Accessibility
