/*
 * Keeps one listing of a canvas's nodes and views and makes it anew when a question or a queued
 * update finds it out of date. Frames and Changed() only raise a counter that all canvases share;
 * Update() compares it with the count it last listed at, so a frame on one canvas makes the others
 * list again too. Each new listing goes through Tell(), which compares it with the nodes told
 * last.
 */
#include "platform/runtime/accessibility/listing/CanvasListing.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Items.h"
#include "platform/runtime/Stage.h"
#include "platform/runtime/accessibility/base/Listening.h"

#include <QQuickWindow>

namespace Zintu::Accessibility {

CanvasListing::CanvasListing(QQuickItem* canvas) : QObject(canvas), m_canvas(canvas)
{
    listings.append(this);
    WatchWindow(canvas->window());
    connect(canvas, &QQuickItem::windowChanged, this, &CanvasListing::WatchWindow);
}

CanvasListing::~CanvasListing()
{
    listings.removeAll(this);
}

CanvasListing* CanvasListing::Of(const QQuickItem* item)
{
    auto* canvas = qobject_cast<Stage*>(const_cast<QQuickItem*>(item));
    if (!canvas && item)
        canvas = FindAbove<Stage>(item);
    if (!canvas)
        return nullptr;
    const auto find = [canvas] {
        const auto found = std::ranges::find(listings, canvas, &CanvasListing::m_canvas);
        return found != listings.end() ? *found : nullptr;
    };
    if (CanvasListing* listing = find())
        return listing;
    // The canvas's interface makes its listing as a screen reader first asks for it.
    QAccessible::queryAccessibleInterface(canvas);
    // Still null if the query made no listing, so callers must check.
    return find();
}

void CanvasListing::Changed()
{
    // Counted even while nobody listens, so that a later question does not get an old listing.
    ++changes;
    if (!IsOn())
        return;
    for (CanvasListing* listing : std::as_const(listings))
        listing->UpdateSoon();
}

void CanvasListing::UpdateSoon()
{
    if (std::exchange(m_updateDue, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the update, so that a change made while telling can queue another.
            m_updateDue = false;
            Update();
        },
        Qt::QueuedConnection);
}

void CanvasListing::OnFrame()
{
    ++changes;
    // A screen that moves is told of a few times a second, not each frame: what a screen reader asks in between is
    // listed anew all the same.
    constexpr double tellingApart = 0.1;
    if (!IsOn() || m_frameTelling)
        return;
    // At 60 frames a second, about six frames share one telling.
    m_frameTelling = Clock::Current().After(tellingApart, [this] {
        m_frameTelling.reset();
        UpdateSoon();
    });
}

void CanvasListing::WatchWindow(QQuickWindow* window)
{
    disconnect(m_frames);
    if (window)
        m_frames = connect(window, &QQuickWindow::afterAnimating, this, &CanvasListing::OnFrame);
}

QList<Listed> CanvasListing::Entries()
{
    Update();
    QList<Listed> entries;
    std::ranges::copy_if(*m_entries, std::back_inserter(entries), [](const Listed& one) { return one.node; });
    return entries;
}

std::optional<Listed> CanvasListing::Holding(const QQuickItem* item)
{
    Update();
    for (; item && item != m_canvas; item = item->parentItem()) {
        // The index keeps bare addresses, so an item made where a listed node was destroyed could
        // match its entry; the entry's own pointer, null by then, rules that out.
        if (const auto found = m_index.constFind(item); found != m_index.cend())
            return (*m_entries)[*found].node ? std::optional((*m_entries)[*found]) : std::nullopt;
    }
    return std::nullopt;
}

QList<Viewed> CanvasListing::Views()
{
    Update();
    QList<Viewed> views;
    std::ranges::copy_if(m_views, std::back_inserter(views), [](const Viewed& one) { return one.view; });
    return views;
}

quint64 CanvasListing::Count()
{
    Update();
    return m_count;
}

void CanvasListing::Update()
{
    if (m_listed == changes && m_entries)
        return;
    Listing listing(m_canvas);
    m_entries = std::move(listing.entries);
    m_views = std::move(listing.views);
    m_index.clear();
    for (qsizetype index = 0; index < m_entries->size(); ++index)
        m_index.insert((*m_entries)[index].node, index);
    // Set before telling, so that a question asked in answer to an event is served from this
    // listing instead of starting another.
    m_listed = changes;
    ++m_count;
    Tell();
}

void CanvasListing::Tell()
{
    QList<QPointer<QQuickItem>> listed;
    for (const Listed& one : std::as_const(*m_entries))
        listed.append(one.node);
    // What a screen reader finds as it first asks needs no telling.
    const std::optional<QList<QPointer<QQuickItem>>> told = std::exchange(m_told, listed);
    // The comparison minds order: the same nodes in a new order skip both loops below and send
    // only the reorder.
    if (!told || *told == listed || !IsOn())
        return;
    const auto tell = [](QObject* object, QAccessible::Event type) {
        QAccessibleEvent event(object, type);
        QAccessible::updateAccessibility(&event);
        if (overhear)
            overhear(object, type);
    };
    // From A, B, C to B, C, D, A is hidden and destroyed, D is created and shown, and then the
    // canvas reorders. A node already deleted is null here and is passed over.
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

} // namespace Zintu::Accessibility
