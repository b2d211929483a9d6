#include "platform/runtime/accessibility/qt/NodeAccessible.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Marks.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/focus/Handover.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"
#include "platform/runtime/accessibility/press/Fingertip.h"
#include "platform/runtime/accessibility/press/Press.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace Zintu {

namespace Accessibility {

namespace {

/// Set while Qt Quick makes the interface that a node's wraps.
bool askingQtQuick = false;

QAccessibleInterface* NodeFactory(const QString&, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    // A field is wrapped too, so that what it holds is listed only while it shows; its text is read and edited through
    // Qt Quick's own interface still.
    if (askingQtQuick || !item || qobject_cast<Stage*>(item))
        return nullptr;
    // Qt Quick's own factory answers the inner question and caches its interface under the item; the interface
    // returned here then takes the item's place in the cache, and drops Qt Quick's when it goes.
    askingQtQuick = true;
    QAccessibleInterface* quick = QAccessible::queryAccessibleInterface(item);
    askingQtQuick = false;
    return quick ? new NodeAccessible(item, quick) : nullptr;
}

/// The roles of controls, which a tap works.
bool IsControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::PageTab:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
        return true;
    default:
        return false;
    }
}

CanvasListing* CanvasOf(const QQuickItem* item)
{
    return CanvasListing::Of(item);
}

double HoldSeconds()
{
    // Longer than any long press waits, by a margin for a busy machine.
    return QGuiApplication::styleHints()->mousePressAndHoldInterval() / 1000.0 + 0.2;
}

} // namespace

NodeAccessible::NodeAccessible(QQuickItem* item, QAccessibleInterface* quick)
    : m_item(item), m_quick(quick), m_quickId(QAccessible::uniqueId(quick))
{
}

NodeAccessible::~NodeAccessible()
{
    // Qt's cache holds the wrapped interface beside this one and would keep it, unless it is itself going.
    if (QCoreApplication::instance() && QAccessible::accessibleInterface(m_quickId) == m_quick)
        QAccessible::deleteAccessibleInterface(m_quickId);
}

QRect NodeAccessible::rect() const
{
    const Stage* canvas = m_item ? FindAbove<Stage>(m_item) : nullptr;
    if (!canvas || !m_item->window() || !IsShown(m_item) || canvas->width() <= 0)
        return m_quick->rect();
    // Told as Qt Quick tells a node, its corner in the window's pixels and its size in the canvas's units, but of
    // where it is drawn: a turned bar lies along the edge it runs down, a line of text where its text is.
    const QRectF drawn = DrawnRect(m_item);
    const qreal scale = SceneRect(canvas).width() / canvas->width();
    return {m_item->window()->mapToGlobal(drawn.topLeft().toPoint()), (drawn.size() / scale).toSize()};
}

QAccessible::State NodeAccessible::state() const
{
    QAccessible::State state = m_quick->state();
    // A node that a screen reader held on to, and that a cover or a scroll has hidden since, also within a node that
    // is still in sight.
    if (CanvasListing* canvas = m_item ? CanvasOf(m_item) : nullptr) {
        const std::optional<Listed> holder = canvas->Holding(m_item);
        if (!holder || (holder->inSight & DrawnRect(m_item).toAlignedRect()).isEmpty())
            state.invisible = true;
    }
    return state;
}

void* NodeAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return m_quick->interface_cast(type);
}

bool NodeAccessible::Presses() const
{
    if (!m_item)
        return false;
    if (IsControl(role()) || Marks::IsPressable(m_item) || Marks::PressesAs(m_item))
        return true;
    // A text within a control, as a card's caption is, presses the control where the text lies.
    CanvasListing* canvas = CanvasOf(m_item);
    const std::optional<Listed> holder = canvas ? canvas->Holding(m_item) : std::nullopt;
    QAccessibleInterface* control =
        holder && holder->node != m_item ? QAccessible::queryAccessibleInterface(holder->node) : nullptr;
    return control && IsControl(control->role());
}

QStringList NodeAccessible::actionNames() const
{
    QStringList names;
    if (Presses())
        names.append(pressAction());
    if (const QString hold = m_item ? Marks::HoldAction(m_item) : QString(); !hold.isEmpty())
        names.append(hold);
    if (QAccessibleActionInterface* quick = m_quick->actionInterface()) {
        for (const QString& name : quick->actionNames()) {
            if (!names.contains(name))
                names.append(name);
        }
    }
    if (m_item && Touchable())
        names += ScrollActions(m_item);
    return names;
}

QString NodeAccessible::localizedActionName(const QString& name) const
{
    if (QAccessibleActionInterface* quick = m_quick->actionInterface(); quick && name != Marks::HoldAction(m_item))
        return quick->localizedActionName(name);
    return name;
}

QString NodeAccessible::localizedActionDescription(const QString& name) const
{
    if (QAccessibleActionInterface* quick = m_quick->actionInterface(); quick && name != Marks::HoldAction(m_item))
        return quick->localizedActionDescription(name);
    return name;
}

QStringList NodeAccessible::keyBindingsForAction(const QString& name) const
{
    QAccessibleActionInterface* quick = m_quick->actionInterface();
    return quick ? quick->keyBindingsForAction(name) : QStringList();
}

void NodeAccessible::doAction(const QString& name)
{
    const std::optional<QPointF> point = Touchable();
    if (!point || !m_item->window())
        return;
    const bool presses = (name == pressAction() || name == toggleAction()) && Presses();
    QAccessibleInterface* instead = presses ? QAccessible::queryAccessibleInterface(Marks::PressesAs(m_item)) : nullptr;
    if (instead && instead->actionInterface()) {
        instead->actionInterface()->doAction(pressAction());
    } else if (presses || name == Marks::HoldAction(m_item)) {
        // A real finger that is down keeps its tap; the press follows once it has lifted, where the node is then.
        Fingertip::WhenFree([item = m_item, presses, name] {
            auto* node = item ? dynamic_cast<NodeAccessible*>(QAccessible::queryAccessibleInterface(item)) : nullptr;
            const std::optional<QPointF> point = node ? node->Touchable() : std::nullopt;
            if (!point || !item->window())
                return;
            if (presses)
                Press(item, *point, name);
            else
                Fingertip::Hold(item->window(), *point, HoldSeconds());
        });
    } else if (const std::optional<Way> way = WayOf(name)) {
        Handover::Scroll(m_item, *way);
    } else if (QAccessibleActionInterface* quick = m_quick->actionInterface()) {
        quick->doAction(name);
        // The screen reader is where it asked to be, and sees all of it.
        if (name == setFocusAction() && m_item)
            Focus::MoveTo(m_item);
    }
}

const QList<std::pair<QAccessible::Id, QRegion>>& NodeAccessible::ChildrenInSight() const
{
    CanvasListing* canvas = m_item ? CanvasOf(m_item) : nullptr;
    // Away from any canvas nothing says when to work them out again.
    const std::optional<quint64> listing = canvas ? std::optional(canvas->Count()) : std::nullopt;
    if (!listing || m_childrenOf != listing) {
        m_children = WorkOutChildren(canvas);
        m_childrenOf = listing;
    }
    return m_children;
}

QList<std::pair<QAccessible::Id, QRegion>> NodeAccessible::WorkOutChildren(CanvasListing* canvas) const
{
    QList<std::pair<QAccessible::Id, QRegion>> children;
    const int count = m_quick->childCount();
    if (count == 0 || !m_item)
        return children;
    // An item away from any canvas keeps all it holds; one that the canvas no longer lists holds nothing in sight.
    const std::optional<Listed> holder = canvas ? canvas->Holding(m_item) : std::nullopt;
    if (canvas && !holder)
        return children;
    for (int index = 0; index < count; ++index) {
        QAccessibleInterface* child = m_quick->child(index);
        if (!child)
            continue;
        const auto* item = qobject_cast<const QQuickItem*>(child->object());
        if (!holder || !item) {
            children.append({QAccessible::uniqueId(child), holder ? holder->inSight : QRegion()});
            continue;
        }
        if (!item->isVisible() || Presence(item) <= 0)
            continue;
        // Whole pixels, so that a thin bar in sight stays.
        if (QRegion inSight = holder->inSight & SceneRect(item).toAlignedRect(); !inSight.isEmpty())
            children.append({QAccessible::uniqueId(child), inSight});
    }
    return children;
}

QAccessibleInterface* NodeAccessible::child(int index) const
{
    const QList<std::pair<QAccessible::Id, QRegion>>& children = ChildrenInSight();
    return index >= 0 && index < children.size() ? QAccessible::accessibleInterface(children[index].first) : nullptr;
}

int NodeAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    const QList<std::pair<QAccessible::Id, QRegion>>& children = ChildrenInSight();
    const auto found = std::ranges::find_if(children, [id](const auto& one) { return one.first == id; });
    return found != children.end() ? int(found - children.begin()) : -1;
}

QAccessibleInterface* NodeAccessible::childAt(int x, int y) const
{
    const QWindow* shown = window();
    if (!m_item || !CanvasOf(m_item) || !shown)
        return m_quick->childAt(x, y);
    // The deepest child under the point, of those drawn last where it lies in sight.
    const QPoint point = shown->mapFromGlobal(QPoint(x, y));
    const QList<std::pair<QAccessible::Id, QRegion>>& children = ChildrenInSight();
    for (qsizetype index = children.size() - 1; index >= 0; --index) {
        const auto& [id, inSight] = children[index];
        QAccessibleInterface* found = QAccessible::accessibleInterface(id);
        if (!found || !inSight.contains(point))
            continue;
        QAccessibleInterface* deeper = found->childAt(x, y);
        return deeper ? deeper : found;
    }
    return nullptr;
}

std::optional<QPointF> NodeAccessible::Touchable() const
{
    if (!m_item)
        return std::nullopt;
    CanvasListing* canvas = CanvasOf(m_item);
    if (!canvas)
        return DrawnRect(m_item).center();
    const std::optional<Listed> listed = canvas->Holding(m_item);
    if (!listed)
        return std::nullopt;
    // The middle of the largest part of it in sight, where no node drawn after it lies, as a text drawn over a
    // control does; if there is none, the middle of the largest part in sight.
    const QRegion inSight = listed->inSight & DrawnRect(m_item).toAlignedRect();
    QRegion free = inSight;
    for (const Listed& other : canvas->Entries()) {
        if (other.drawingRank > listed->drawingRank)
            free -= other.inSight;
    }
    const QRegion& touchable = free.isEmpty() ? inSight : free;
    if (touchable.isEmpty())
        return std::nullopt;
    const auto largest =
        std::ranges::max_element(touchable, {}, [](const QRect& part) { return qint64(part.width()) * part.height(); });
    return QRectF(*largest).center();
}

} // namespace Accessibility

void InstallNodeAccessible()
{
    QAccessible::installFactory(Accessibility::NodeFactory);
}

} // namespace Zintu
