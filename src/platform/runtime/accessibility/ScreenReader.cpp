#include "platform/runtime/accessibility/ScreenReader.h"

#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/focus/Focus.h"
#include "platform/runtime/accessibility/focus/Handover.h"
#include "platform/runtime/accessibility/listing/CanvasListing.h"

namespace Zintu {

using Accessibility::Focus;
using Accessibility::Handover;

ScreenReader::ScreenReader(QObject* owner) : QObject(owner), Marks(qobject_cast<QQuickItem*>(owner))
{
    if (!m_item)
        return;
    connect(m_item, &QQuickItem::visibleChanged, this, &ScreenReader::OnShownChange);
    connect(m_item, &QQuickItem::visibleChanged, this, [this] {
        if (!m_item->isVisible())
            DropHeld();
    });
}

ScreenReader::~ScreenReader()
{
    if (Accessibility::IsOn() && m_covers && cover.shows)
        Handover::Leave(this);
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
    return Focus::Focused();
}

void ScreenReader::SetWaits(bool waits)
{
    if (!Marks::SetWaits(waits))
        return;
    // Once the change that ended the wait has been made whole.
    if (!waits && !m_held.isEmpty())
        QMetaObject::invokeMethod(
            this, [this] { MakeHeld(); }, Qt::QueuedConnection);
    emit waitsChanged();
}

void ScreenReader::MoveInto(QQuickItem* area)
{
    if (!Accessibility::IsOn() || !area)
        return;
    if (QQuickItem* canvas = FindAbove<Stage>(area))
        Handover::Arrive(canvas, area, nullptr, nullptr);
}

void ScreenReader::OnShownChange()
{
    if (!Accessibility::IsOn() || !m_covers)
        return;
    if (m_item->isVisible())
        cover.canvas = FindAbove<Stage>(m_item);
    const bool shows = m_item->isVisible() && cover.canvas;
    if (shows == cover.shows)
        return;
    cover.shows = shows;
    // The canvas tells the screen reader what the cover hides and brings as it lists anew.
    Accessibility::CanvasListing::Changed();
    // A cover that hides as its canvas goes, with the window, has nothing left to give focus back to.
    if (!cover.canvas)
        return;
    if (!shows)
        return Handover::Leave(this);

    // What opened it is what came last of where the screen reader was, what was pressed and what had the keys; never
    // what the cover brings.
    QQuickItem* area = m_item->parentItem();
    cover.byFinger = Focus::FingerLast();
    Handover::Arrive(cover.canvas, area, m_item, Handover::LatestBefore(m_item, Focus::LatestKeys()));
}

} // namespace Zintu
