/*
 * Answers a screen reader's questions about the canvas from its listing of the nodes in sight.
 * Index lookups and the focus check share one cached list, rebuilt when the listing's count
 * changes, while a hit test reads the listing's entries directly. Canvas and listing are held by
 * guarded pointers, which turn null when either is destroyed, so the methods test them first.
 */
#include "platform/runtime/accessibility/qt/CanvasAccessible.h"

#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Listening.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/input/InputWatch.h"
#include "platform/runtime/accessibility/qt/Children.h"
#include "platform/runtime/accessibility/qt/WindowAccessible.h"

#include <QQuickWindow>

namespace Zintu {

namespace Accessibility {

namespace {

// Null for any other object leaves it to the other factories.
QAccessibleInterface* CanvasFactory(const QString&, QObject* object)
{
    if (auto* window = qobject_cast<QQuickWindow*>(object))
        return new WindowAccessible(window);
    auto* canvas = qobject_cast<Stage*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

} // namespace

CanvasAccessible::CanvasAccessible(QQuickItem* canvas) : m_canvas(canvas), m_listing(new CanvasListing(canvas))
{
    new InputWatch(canvas);
}

QWindow* CanvasAccessible::window() const
{
    return m_canvas ? m_canvas->window() : nullptr;
}

QAccessibleInterface* CanvasAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(window());
}

QAccessibleInterface* CanvasAccessible::child(int index) const
{
    return ChildOf(Children(), index);
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return IndexOfChild(Children(), child);
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    if (!window() || !m_listing)
        return nullptr;
    // The listing is searched by a point in the window, but the node found is asked again with the
    // screen's own x and y.
    QAccessibleInterface* found =
        QAccessible::queryAccessibleInterface(NodeAt(m_listing->Entries(), window()->mapFromGlobal(QPointF(x, y))));
    QAccessibleInterface* deeper = found ? found->childAt(x, y) : nullptr;
    return deeper ? deeper : found;
}

QRect CanvasAccessible::rect() const
{
    if (!m_canvas || !m_canvas->window())
        return {};
    const QRectF scene = SceneRect(m_canvas);
    return {m_canvas->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize()};
}

QAccessibleInterface* CanvasAccessible::focusChild() const
{
    QQuickItem* item = Focus::Focused();
    // A focused item that the listing leaves out is not reported.
    return item && Children().contains(item) ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QAccessible::State CanvasAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_canvas || !m_canvas->isVisible();
    return state;
}

const QList<QPointer<QQuickItem>>& CanvasAccessible::Children() const
{
    if (!m_listing) {
        m_children.clear();
        return m_children;
    }
    // An unset m_childrenOf equals no count, not even 0, so the first call fills the list. A node
    // deleted before the next rebuild turns null in its place, so the others keep their indexes.
    if (const quint64 listing = m_listing->Count(); m_childrenOf != listing) {
        m_children.clear();
        for (const Listed& one : m_listing->Entries())
            m_children.append(one.node);
        m_childrenOf = listing;
    }
    return m_children;
}

} // namespace Accessibility

void InstallCanvasAccessible()
{
    QAccessible::installFactory(Accessibility::CanvasFactory);
    Accessibility::FollowListening();
}

} // namespace Zintu
