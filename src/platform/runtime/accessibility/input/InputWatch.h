#pragma once

#include "platform/runtime/accessibility/base/Views.h"

#include <QPointer>
#include <QQuickItem>

class QKeyEvent;
class QQuickWindow;

namespace Zintu::Accessibility {

/// Follows what a finger, the mouse and the keys do on the canvas's window while a screen reader listens: the node
/// that a press lands on, the node that takes the keys, and a real finger that a screen reader's press waits for. The
/// page and arrow keys that nothing takes scroll the view that the screen reader is in, or else the screen's largest,
/// and what the keys move to is brought into sight, though not what a finger gives them to.
class InputWatch : public QObject {
public:
    explicit InputWatch(QQuickItem* canvas);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WatchWindow(QQuickWindow* window);
    /// Whether the key has been taken, by what has the keys or by a view that it scrolled.
    bool OnKey(QKeyEvent* event);
    /// The ways that a key moves a view, the first that one can move.
    static QList<Way> WaysOf(int key);

    QQuickItem* m_canvas;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_keys;
    bool m_delivering = false; // While a key goes to what has the keys, before it may scroll.
    bool m_keyDown = false;    // While a key is held, as the keys move by Tab or as a form goes on by Return.
};

} // namespace Zintu::Accessibility
