#include "platform/runtime/accessibility/CanvasWatch.h"

#include "platform/runtime/accessibility/CanvasAccessible.h"
#include "platform/runtime/accessibility/FocusHandover.h"
#include "platform/runtime/accessibility/Listing.h"
#include "platform/runtime/accessibility/Nodes.h"

#include <QEventPoint>
#include <QPointerEvent>
#include <QQuickWindow>

namespace Zintu::Accessibility {

QQuickItem* NodeAt(const QList<Listed>& listed, QPointF point)
{
    const Listed* hit = nullptr;
    for (const Listed& one : listed) {
        if (one.inSight.contains(point.toPoint()) && (!hit || one.drawingRank > hit->drawingRank))
            hit = &one;
    }
    return hit ? hit->node.data() : nullptr;
}

CanvasWatch::CanvasWatch(QQuickItem* canvas) : QObject(canvas), m_canvas(canvas)
{
    WatchWindow(canvas->window());
    connect(canvas, &QQuickItem::windowChanged, this, &CanvasWatch::WatchWindow);
}

void CanvasWatch::WatchWindow(QQuickWindow* window)
{
    disconnect(m_frames);
    disconnect(m_keys);
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &CanvasWatch::Changed);
        // Keys that go to no node, as they go to an alert as it opens, leave the field that had them as the latest.
        m_keys = connect(window, &QQuickWindow::activeFocusItemChanged, this, [window] {
            if (QQuickItem* node = NodeAround(window->activeFocusItem())) {
                latestKeys = node;
                FocusHandover::Note(FocusHandover::Move::Keys);
            }
        });
    }
}

QList<Listed> CanvasWatch::Nodes()
{
    Update();
    QList<Listed> nodes;
    std::ranges::copy_if(*m_nodes, std::back_inserter(nodes), [](const Listed& one) { return one.node; });
    return nodes;
}

std::optional<Listed> CanvasWatch::Holding(const QQuickItem* item)
{
    Update();
    for (; item && item != m_canvas; item = item->parentItem()) {
        if (const auto found = m_index.constFind(item); found != m_index.cend())
            return (*m_nodes)[*found].node ? std::optional((*m_nodes)[*found]) : std::nullopt;
    }
    return std::nullopt;
}

void CanvasWatch::Update()
{
    if (m_listed == changes && m_nodes)
        return;
    const Listing listing(m_canvas);
    m_nodes.emplace();
    m_index.clear();
    for (qsizetype index = 0; index < listing.nodes.size(); ++index) {
        m_nodes->append({listing.nodes[index], listing.inSight[index], listing.drawingRank[index]});
        m_index.insert(listing.nodes[index], index);
    }
    m_listed = changes;
}

bool CanvasWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (IsOn() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)) {
        latestPressed = NodeAt(Nodes(), static_cast<QPointerEvent*>(event)->points().value(0).scenePosition());
        FocusHandover::Note(FocusHandover::Move::Press);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Zintu::Accessibility
