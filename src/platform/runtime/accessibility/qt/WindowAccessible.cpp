/*
 * Presents the window to a screen reader with the Stage items directly under its content item as
 * children. The list is gathered anew on each call, so an index holds only while those items stay
 * the same. Queries by point and by focus go on into a canvas's own interface.
 */
#include "platform/runtime/accessibility/qt/WindowAccessible.h"

#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/qt/Children.h"

#include <QGuiApplication>

namespace Zintu::Accessibility {

WindowAccessible::WindowAccessible(QQuickWindow* window) : QAccessibleObject(window) {}

QWindow* WindowAccessible::window() const
{
    // The constructor takes only a QQuickWindow, so the cast needs no check; the result is null
    // once the window is destroyed.
    return static_cast<QWindow*>(object());
}

QList<QQuickItem*> WindowAccessible::Canvases() const
{
    QList<QQuickItem*> canvases;
    // A destroyed window fails this cast and so has no canvases.
    if (auto* shown = qobject_cast<QQuickWindow*>(object())) {
        for (QQuickItem* child : shown->contentItem()->childItems()) {
            if (qobject_cast<Stage*>(child))
                canvases.append(child);
        }
    }
    return canvases;
}

QAccessibleInterface* WindowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(QGuiApplication::instance());
}

QAccessibleInterface* WindowAccessible::child(int index) const
{
    return ChildOf(Canvases(), index);
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return IndexOfChild(Canvases(), child);
}

QAccessibleInterface* WindowAccessible::childAt(int x, int y) const
{
    for (QQuickItem* canvas : Canvases()) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(canvas);
        // The point and the rectangle are both in screen coordinates. Where nothing deeper
        // answers, the canvas itself is the result.
        if (found && found->rect().contains(x, y)) {
            QAccessibleInterface* deeper = found->childAt(x, y);
            return deeper ? deeper : found;
        }
    }
    return nullptr;
}

QAccessibleInterface* WindowAccessible::focusChild() const
{
    // The node that has the keys, or else where the canvas says the screen reader is.
    auto* shown = qobject_cast<QQuickWindow*>(object());
    // No node around the item with the keys, or no such item, leads on to the canvases, where the
    // first to name a focused child wins.
    if (QQuickItem* keys = shown ? NodeAround(shown->activeFocusItem()) : nullptr)
        return QAccessible::queryAccessibleInterface(keys);
    for (QQuickItem* canvas : Canvases()) {
        QAccessibleInterface* found = QAccessible::queryAccessibleInterface(canvas);
        if (QAccessibleInterface* focused = found ? found->focusChild() : nullptr)
            return focused;
    }
    return nullptr;
}

QString WindowAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? window()->title() : QString();
}

QRect WindowAccessible::rect() const
{
    // Covers the window's content without the frame that the desktop draws around it.
    return {window()->mapToGlobal(QPoint(0, 0)), window()->size()};
}

QAccessible::State WindowAccessible::state() const
{
    QAccessible::State state;
    state.active = window()->isActive();
    state.invisible = !window()->isVisible();
    return state;
}

} // namespace Zintu::Accessibility
