/*
 * Answers a screen reader's questions about the canvas out of the listing that its CanvasWatch
 * keeps. Qt comes in through the factory, which makes an interface for a Stage and, with it, the
 * watch. Children, their indexes and the focus go by a cached list of nodes, while a hit test asks
 * the watch for what shows of each. Once the watch is gone, lists come back empty and lookups find
 * nothing.
 */
#include "platform/runtime/accessibility/CanvasAccessible.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/CanvasWatch.h"
#include "platform/runtime/accessibility/FocusHandover.h"
#include "platform/runtime/accessibility/Nodes.h"

#include <QQuickWindow>

namespace Zintu {

namespace Accessibility {

namespace {

bool isOn = false;

/// Qt says so when a screen reader comes and goes, and so do tests.
class Listener : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { isOn = active; }
};

QAccessibleInterface* CanvasFactory(const QString&, QObject* object)
{
    // Null for any other object lets Qt go on to its other factories.
    auto* canvas = qobject_cast<Stage*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

} // namespace

bool IsOn()
{
    return isOn;
}

// The canvas owns the watch as its QObject parent, so nothing here deletes it, and both pointers
// turn null when the canvas goes.
CanvasAccessible::CanvasAccessible(QQuickItem* canvas) : m_canvas(canvas), m_watch(new CanvasWatch(canvas)) {}

CanvasAccessible* CanvasAccessible::Of(const QQuickItem* item)
{
    Stage* canvas = FindAbove<Stage>(item);
    return canvas ? dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(canvas)) : nullptr;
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
    // Null both for an index out of range and for a node deleted since the listing, which keeps
    // its place so that the others keep their indexes.
    QQuickItem* node = Nodes().value(index);
    return node ? QAccessible::queryAccessibleInterface(node) : nullptr;
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    auto* node = child ? qobject_cast<QQuickItem*>(child->object()) : nullptr;
    return node ? int(Nodes().indexOf(node)) : -1;
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    if (!window() || !m_watch)
        return nullptr;
    // Qt asks in screen coordinates, but the listing holds scene ones.
    QAccessibleInterface* found =
        QAccessible::queryAccessibleInterface(NodeAt(m_watch->Nodes(), window()->mapFromGlobal(QPointF(x, y))));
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
    QQuickItem* item = FocusHandover::Focused();
    // A focused item that is no longer listed counts as no focus, so that what is returned is
    // always a child.
    return item && Nodes().contains(item) ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

QAccessible::State CanvasAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_canvas || !m_canvas->isVisible();
    return state;
}

std::optional<Listed> CanvasAccessible::Holding(const QQuickItem* item) const
{
    return m_watch ? m_watch->Holding(item) : std::nullopt;
}

QList<Listed> CanvasAccessible::Listing() const
{
    return m_watch ? m_watch->Nodes() : QList<Listed>();
}

QList<Viewed> CanvasAccessible::Views() const
{
    return m_watch ? m_watch->Views() : QList<Viewed>();
}

quint64 CanvasAccessible::Listings() const
{
    return m_watch ? m_watch->Listings() : 0;
}

const QList<QPointer<QQuickItem>>& CanvasAccessible::Nodes() const
{
    if (!m_watch) {
        m_nodes.clear();
        return m_nodes;
    }
    // Asking for the count brings the listing up to date first. With 7 cached, a count of 7 keeps
    // the list and 8 fills it again; an empty cache matches no count, so the first call fills it.
    if (const quint64 listing = m_watch->Listings(); m_nodesOf != listing) {
        m_nodes.clear();
        for (const Listed& one : m_watch->Nodes())
            m_nodes.append(one.node);
        m_nodesOf = listing;
    }
    return m_nodes;
}

} // namespace Accessibility

void InstallCanvasAccessible()
{
    QAccessible::installFactory(Accessibility::CanvasFactory);
    // Static because Qt keeps only the pointer to it.
    static Accessibility::Listener listener;
    QAccessible::installActivationObserver(&listener);
}

} // namespace Zintu
