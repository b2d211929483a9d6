#include "platform/runtime/accessibility/ScreenReader.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/CanvasAccessible.h"
#include "platform/runtime/accessibility/CanvasWatch.h"
#include "platform/runtime/accessibility/Fingertip.h"
#include "platform/runtime/accessibility/FocusHandover.h"
#include "platform/runtime/accessibility/Nodes.h"

#include <QAccessible>
#include <QQuickWindow>

namespace Zintu {

using Accessibility::FocusHandover;
using Accessibility::IsShown;
using Accessibility::SceneRect;

namespace {

/// The guards that wait now.
QList<ScreenReader*> waiting;

} // namespace

ScreenReader::ScreenReader(QObject* owner) : QObject(owner), m_item(qobject_cast<QQuickItem*>(owner))
{
    if (m_item)
        connect(m_item, &QQuickItem::visibleChanged, this, &ScreenReader::OnShownChange);
}

ScreenReader::~ScreenReader()
{
    waiting.removeAll(this);
    if (Accessibility::IsOn() && m_covers && m_shows)
        FocusHandover::Leave(this);
}

void ScreenReader::SetCovers(bool covers)
{
    if (m_covers == covers || !m_item)
        return;
    m_covers = covers;
    // A cover made to show, as a dialog is, once it is in its place.
    if (covers && Accessibility::IsOn() && m_item->isVisible())
        QMetaObject::invokeMethod(this, &ScreenReader::OnShownChange, Qt::QueuedConnection);
    emit coversChanged();
}

QQuickItem* ScreenReader::Focused()
{
    return FocusHandover::Focused();
}

ScreenReader* ScreenReader::Of(const QQuickItem* item)
{
    return qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
}

bool ScreenReader::IsCover(QQuickItem* item)
{
    const ScreenReader* attached = Of(item);
    return attached && attached->m_covers;
}

bool ScreenReader::IsHeader(QQuickItem* item)
{
    const ScreenReader* attached = Of(item);
    return attached && attached->m_header;
}

bool ScreenReader::HidesBeneath(QQuickItem* item)
{
    const ScreenReader* attached = Of(item);
    return attached && (attached->m_covers || attached->m_opaque);
}

bool ScreenReader::IsPressable(QQuickItem* item)
{
    const ScreenReader* attached = Of(item);
    return attached && attached->m_pressable;
}

QString ScreenReader::HoldAction(const QQuickItem* item)
{
    for (; item && !qobject_cast<const Stage*>(item); item = item->parentItem()) {
        const ScreenReader* attached = Of(item);
        if (attached && !attached->m_holdAction.isEmpty())
            return attached->m_holdAction;
    }
    return {};
}

QQuickItem* ScreenReader::PressesAs(const QQuickItem* item)
{
    const ScreenReader* attached = Of(item);
    return attached ? attached->m_pressesAs.data() : nullptr;
}

void ScreenReader::SetWaits(bool waits)
{
    if (m_waits == waits)
        return;
    m_waits = waits;
    if (waits)
        waiting.append(this);
    else
        waiting.removeAll(this);
    // Once the change that ended the wait has been made whole.
    if (!waits && !m_held.isEmpty())
        QMetaObject::invokeMethod(this, &ScreenReader::MakeHeld, Qt::QueuedConnection);
    emit waitsChanged();
}

void ScreenReader::Press(QQuickItem* node, QPointF point, const QString& action)
{
    for (ScreenReader* guard : std::as_const(waiting)) {
        QQuickItem* item = guard->m_item;
        if (item && item->window() == node->window() && IsShown(item) && SceneRect(item).contains(point))
            return guard->m_held.append({node, action});
    }
    Accessibility::Fingertip::Tap(node->window(), point);
    FocusHandover::Pressed(node);
}

void ScreenReader::MakeHeld()
{
    // A press that starts another wait holds those after it again.
    while (!m_waits && !m_held.isEmpty()) {
        const auto [node, action] = m_held.takeFirst();
        QAccessibleInterface* pressed = node ? QAccessible::queryAccessibleInterface(node) : nullptr;
        if (QAccessibleActionInterface* actions = pressed ? pressed->actionInterface() : nullptr)
            actions->doAction(action);
    }
}

void ScreenReader::MoveInto(QQuickItem* area)
{
    if (!Accessibility::IsOn() || !area)
        return;
    if (QQuickItem* canvas = FindAbove<Stage>(area))
        FocusHandover::Arrive(canvas, area, nullptr, nullptr);
}

void ScreenReader::OnShownChange()
{
    if (!Accessibility::IsOn() || !m_covers)
        return;
    if (m_item->isVisible())
        m_canvas = FindAbove<Stage>(m_item);
    const bool shows = m_item->isVisible() && m_canvas;
    if (shows == m_shows)
        return;
    m_shows = shows;
    // The canvas tells the screen reader what the cover hides and brings as it lists anew.
    Accessibility::CanvasWatch::Changed();
    // A cover that hides as its canvas goes, with the window, has nothing left to give focus back to.
    if (!m_canvas)
        return;
    if (!shows)
        return FocusHandover::Leave(this);

    // What opened it is what came last of where the screen reader was, what was pressed and what had the keys; never
    // what the cover brings.
    QQuickItem* area = m_item->parentItem();
    FocusHandover::Arrive(m_canvas, area, this,
                          FocusHandover::LatestBefore(m_item, Accessibility::CanvasWatch::LatestKeys()));
}

} // namespace Zintu
