#include "platform/runtime/accessibility/CanvasAccessible.h"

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
    auto* canvas = qobject_cast<Stage*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

} // namespace

bool IsOn()
{
    return isOn;
}

CanvasAccessible::CanvasAccessible(QQuickItem* canvas) : m_canvas(canvas), m_watch(new CanvasWatch(canvas)) {}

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
    return QAccessible::queryAccessibleInterface(Nodes().value(index));
}

int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    return child ? int(Nodes().indexOf(qobject_cast<QQuickItem*>(child->object()))) : -1;
}

QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const
{
    if (!window() || !m_watch)
        return nullptr;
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

QList<QQuickItem*> CanvasAccessible::Nodes() const
{
    QList<QQuickItem*> nodes;
    if (m_watch) {
        for (const Listed& one : m_watch->Nodes())
            nodes.append(one.node);
    }
    return nodes;
}

} // namespace Accessibility

void InstallCanvasAccessible()
{
    QAccessible::installFactory(Accessibility::CanvasFactory);
    static Accessibility::Listener listener;
    QAccessible::installActivationObserver(&listener);
}

} // namespace Zintu
