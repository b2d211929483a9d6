#include "platform/runtime/accessibility/ScreenReader.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/CanvasAccessible.h"
#include "platform/runtime/accessibility/CanvasWatch.h"
#include "platform/runtime/accessibility/FocusHandover.h"
#include "platform/runtime/accessibility/Nodes.h"

#include <QAccessible>
#include <QQuickWindow>

namespace Zintu {

using Accessibility::FocusHandover;

ScreenReader::ScreenReader(QObject* owner) : QObject(owner), m_item(qobject_cast<QQuickItem*>(owner))
{
    if (m_item)
        connect(m_item, &QQuickItem::visibleChanged, this, &ScreenReader::OnShownChange);
}

ScreenReader::~ScreenReader()
{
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

bool ScreenReader::IsCover(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && attached->m_covers;
}

bool ScreenReader::IsHeader(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && attached->m_header;
}

bool ScreenReader::HidesBeneath(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && (attached->m_covers || attached->m_opaque);
}

bool ScreenReader::Listens()
{
    return Accessibility::IsOn();
}

bool ScreenReader::IsPressable(QQuickItem* item)
{
    const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
    return attached && attached->m_pressable;
}

QString ScreenReader::HoldAction(const QQuickItem* item)
{
    for (; item && !qobject_cast<const Stage*>(item); item = item->parentItem()) {
        const auto* attached = qobject_cast<ScreenReader*>(qmlAttachedPropertiesObject<ScreenReader>(item, false));
        if (attached && !attached->m_holdAction.isEmpty())
            return attached->m_holdAction;
    }
    return {};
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
    Accessibility::CanvasWatch::Changed();
    // A cover that hides as its canvas goes, with the window, has nothing left to tell or to give focus back to.
    if (!m_canvas)
        return;
    QAccessibleEvent event(m_canvas, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    if (!shows)
        return FocusHandover::Leave(this);

    // What opened it is what came last of where the screen reader was, what was pressed and what had the keys; never
    // what the cover brings.
    QQuickItem* area = m_item->parentItem();
    FocusHandover::Arrive(m_canvas, area, this,
                          FocusHandover::LatestOutside(area, Accessibility::CanvasWatch::LatestKeys()));
}

} // namespace Zintu
