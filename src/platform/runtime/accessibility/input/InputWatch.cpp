#include "platform/runtime/accessibility/input/InputWatch.h"

#include "platform/runtime/accessibility/base/Listening.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/focus/Handover.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"
#include "platform/runtime/accessibility/press/Fingertip.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QKeyEvent>
#include <QPointerEvent>
#include <QQuickWindow>

namespace Zintu::Accessibility {

InputWatch::InputWatch(QQuickItem* canvas) : QObject(canvas), m_canvas(canvas)
{
    WatchWindow(canvas->window());
    connect(canvas, &QQuickItem::windowChanged, this, &InputWatch::WatchWindow);
}

void InputWatch::WatchWindow(QQuickWindow* window)
{
    disconnect(m_keys);
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (!window)
        return;
    window->installEventFilter(this);
    // Keys that go to no node, as they go to an alert as it opens, leave the field that had them as the latest.
    m_keys = connect(window, &QQuickWindow::activeFocusItemChanged, this, [this, window] {
        if (QQuickItem* node = NodeAround(window->activeFocusItem())) {
            Focus::NoteKeys(node);
            if (IsOn() && m_keyDown && !Focus::Moving())
                BringIntoSight(node);
        }
    });
}

bool InputWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsOn())
        return QObject::eventFilter(watched, event);
    if (watched == m_window)
        Fingertip::Watch(event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
        CanvasListing* listing = CanvasListing::Of(m_canvas);
        const QPointF point = static_cast<QPointerEvent*>(event)->points().value(0).scenePosition();
        Focus::NotePressed(listing ? NodeAt(listing->Entries(), point) : nullptr, !Fingertip::Touching());
    }
    if (watched == m_window && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
        m_keyDown = event->type() == QEvent::KeyPress;
    if (event->type() == QEvent::KeyPress && watched == m_window && !m_delivering)
        return OnKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool InputWatch::OnKey(QKeyEvent* event)
{
    const QList<Way> ways = WaysOf(event->key());
    CanvasListing* listing = CanvasListing::Of(m_canvas);
    if (ways.isEmpty() || event->modifiers() != Qt::NoModifier || !listing)
        return false;
    // A wheel that the screen reader is on turns by the keys as by its scroll actions: by a row for an arrow, by a page
    // for a page key.
    if (QQuickItem* node = Focus::Focused(); node && listing->Holding(node) && ways.first() != Way::Left) {
        const QList<QQuickItem*> views = ViewsAround(node);
        if (!views.isEmpty() && KeepsCurrent(views.first()) && ways.first() != Way::Right) {
            const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
            Handover::Scroll(node, ways.first(), arrow ? Reach::Row : Reach::Page);
            return true;
        }
    }
    // What has the keys takes them first, as a field takes the arrows; the rest scroll the view around the node that
    // the screen reader is on, or else around what has the keys, or else the largest in sight.
    m_delivering = true;
    event->ignore();
    static_cast<QObject*>(m_window.data())->event(event);
    m_delivering = false;
    if (event->isAccepted())
        return true;
    QList<QQuickItem*> nodes{Focus::Focused(), NodeAround(m_window->activeFocusItem())};
    // Where neither is in a view, as on a bar above it, the screen's largest view in sight scrolls, by its first node.
    const QList<Viewed> views = listing->Views();
    const auto largest = std::ranges::max_element(
        views, {}, [](const Viewed& one) { return qint64(one.inSight.width()) * one.inSight.height(); });
    if (largest != views.end()) {
        const QList<Listed> listed = listing->Entries();
        const auto first = std::ranges::find_if(
            listed, [view = largest->view.data()](const Listed& one) { return IsWithin(one.node, view); });
        if (first != listed.end())
            nodes.append(first->node);
    }
    for (QQuickItem* node : nodes) {
        if (!node || !listing->Holding(node) || !InAView(node))
            continue;
        const QStringList offered = ScrollActions(node);
        const auto way = std::ranges::find_if(ways, [&offered](Way one) { return offered.contains(ActionOf(one)); });
        Handover::Scroll(node, way != ways.end() ? *way : ways.first());
        break;
    }
    // Delivered already.
    return true;
}

QList<Way> InputWatch::WaysOf(int key)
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
