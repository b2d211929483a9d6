#include "platform/runtime/accessibility/CanvasWatch.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/accessibility/CanvasAccessible.h"
#include "platform/runtime/accessibility/Fingertip.h"
#include "platform/runtime/accessibility/FocusHandover.h"
#include "platform/runtime/accessibility/Listing.h"
#include "platform/runtime/accessibility/Nodes.h"
#include "platform/runtime/accessibility/Scrolling.h"

#include <QEventPoint>
#include <QKeyEvent>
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
    watches.append(this);
    WatchWindow(canvas->window());
    connect(canvas, &QQuickItem::windowChanged, this, &CanvasWatch::WatchWindow);
}

CanvasWatch::~CanvasWatch()
{
    watches.removeAll(this);
}

void CanvasWatch::Changed()
{
    ++changes;
    if (!IsOn())
        return;
    for (CanvasWatch* watch : std::as_const(watches))
        watch->UpdateSoon();
}

void CanvasWatch::UpdateSoon()
{
    if (std::exchange(m_updateDue, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updateDue = false;
            Update();
        },
        Qt::QueuedConnection);
}

void CanvasWatch::OnFrame()
{
    ++changes;
    // A screen that moves is told of a few times a second, not each frame: what a screen reader asks in between is
    // listed anew all the same.
    constexpr double tellingApart = 0.1;
    if (!IsOn() || m_frameTelling)
        return;
    m_frameTelling = Clock::Current().After(tellingApart, [this] {
        m_frameTelling.reset();
        UpdateSoon();
    });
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
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &CanvasWatch::OnFrame);
        // Keys that go to no node, as they go to an alert as it opens, leave the field that had them as the latest.
        m_keys = connect(window, &QQuickWindow::activeFocusItemChanged, this, [window] {
            if (QQuickItem* node = NodeAround(window->activeFocusItem())) {
                latestKeys = node;
                FocusHandover::Note(FocusHandover::Move::Keys);
                if (IsOn())
                    BringIntoSight(node);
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

QList<Viewed> CanvasWatch::Views()
{
    Update();
    QList<Viewed> views;
    std::ranges::copy_if(m_views, std::back_inserter(views), [](const Viewed& one) { return one.view; });
    return views;
}

quint64 CanvasWatch::Listings()
{
    Update();
    return m_listings;
}

void CanvasWatch::Update()
{
    if (m_listed == changes && m_nodes)
        return;
    Listing listing(m_canvas);
    m_nodes = std::move(listing.entries);
    m_views = std::move(listing.views);
    m_index.clear();
    for (qsizetype index = 0; index < m_nodes->size(); ++index)
        m_index.insert((*m_nodes)[index].node, index);
    m_listed = changes;
    ++m_listings;
    Tell();
}

void CanvasWatch::Tell()
{
    QList<QPointer<QQuickItem>> listed;
    for (const Listed& one : std::as_const(*m_nodes))
        listed.append(one.node);
    // What a screen reader finds as it first asks needs no telling.
    const std::optional<QList<QPointer<QQuickItem>>> told = std::exchange(m_told, listed);
    if (!told || *told == listed || !IsOn())
        return;
    const auto tell = [](QObject* object, QAccessible::Event type) {
        QAccessibleEvent event(object, type);
        QAccessible::updateAccessibility(&event);
        if (overhear)
            overhear(object, type);
    };
    for (QQuickItem* node : *told) {
        if (node && !listed.contains(node)) {
            tell(node, QAccessible::ObjectHide);
            tell(node, QAccessible::ObjectDestroyed);
        }
    }
    for (QQuickItem* node : std::as_const(listed)) {
        if (node && !told->contains(node)) {
            tell(node, QAccessible::ObjectCreated);
            tell(node, QAccessible::ObjectShow);
        }
    }
    tell(m_canvas, QAccessible::ObjectReorder);
}

bool CanvasWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsOn())
        return QObject::eventFilter(watched, event);
    if (watched == m_window)
        Fingertip::Watch(event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        latestPressed = NodeAt(Nodes(), static_cast<QPointerEvent*>(event)->points().value(0).scenePosition());
        FocusHandover::Note(FocusHandover::Move::Press);
    }
    if (event->type() == QEvent::KeyPress && watched == m_window && !m_delivering)
        return OnKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool CanvasWatch::OnKey(QKeyEvent* event)
{
    const QList<Way> ways = WaysOf(event->key());
    if (ways.isEmpty() || event->modifiers() != Qt::NoModifier)
        return false;
    // What has the keys takes them first, as a field takes the arrows; the rest scroll the view around the node that
    // the screen reader is on, or else around what has the keys, or else the largest in sight.
    m_delivering = true;
    event->ignore();
    static_cast<QObject*>(m_window.data())->event(event);
    m_delivering = false;
    if (event->isAccepted())
        return true;
    QList<QQuickItem*> nodes{FocusHandover::Focused(), NodeAround(m_window->activeFocusItem())};
    // Where neither is in a view, as on a bar above it, the screen's largest view in sight scrolls, by its first node.
    const QList<Viewed> views = Views();
    const auto largest = std::ranges::max_element(
        views, {}, [](const Viewed& one) { return qint64(one.inSight.width()) * one.inSight.height(); });
    if (largest != views.end()) {
        const QList<Listed> listed = Nodes();
        const auto first = std::ranges::find_if(
            listed, [view = largest->view.data()](const Listed& one) { return IsWithin(one.node, view); });
        if (first != listed.end())
            nodes.append(first->node);
    }
    for (QQuickItem* node : nodes) {
        if (!node || !Holding(node) || !InAView(node))
            continue;
        const QStringList offered = ScrollActions(node);
        const auto way = std::ranges::find_if(ways, [&offered](Way one) { return offered.contains(ActionOf(one)); });
        Scroll(node, way != ways.end() ? *way : ways.first());
        break;
    }
    // Delivered already.
    return true;
}

QList<Way> CanvasWatch::WaysOf(int key)
{
    // A page key moves a view that scrolls only sideways sideways.
    switch (key) {
    case Qt::Key_PageDown:
        return {Way::Down, Way::Right};
    case Qt::Key_PageUp:
        return {Way::Up, Way::Left};
    case Qt::Key_Down:
        return {Way::Down};
    case Qt::Key_Up:
        return {Way::Up};
    case Qt::Key_Left:
        return {Way::Left};
    case Qt::Key_Right:
        return {Way::Right};
    default:
        return {};
    }
}

} // namespace Zintu::Accessibility
