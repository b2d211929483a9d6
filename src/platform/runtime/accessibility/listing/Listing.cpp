#include "platform/runtime/accessibility/listing/Listing.h"

#include "platform/runtime/accessibility/base/Marks.h"
#include "platform/runtime/accessibility/base/Nodes.h"
#include "platform/runtime/accessibility/base/Views.h"
#include "platform/runtime/accessibility/listing/ReadingOrder.h"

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

Listing::Listing(QQuickItem* canvas)
{
    Visit(canvas, SceneRect(canvas), false);
    // From the last drawn back, each hiding what comes before it. What was hidden after each of them is kept while
    // there are views, whose own content never hides them.
    QRegion hidden;
    std::vector<QRegion> hiddenAfter(m_drawn.size());
    QList<QRegion> drawnInSight;
    for (auto index = qsizetype(m_drawn.size()) - 1; index >= 0; --index) {
        const Drawn& drawn = m_drawn[index];
        hiddenAfter[index] = hidden;
        if (drawn.kind == Drawn::Kind::Hider) {
            hidden += drawn.rect.toAlignedRect();
        } else if (drawn.kind == Drawn::Kind::View) {
            const QRegion seen = Inside(drawn.rect) - hiddenAfter[drawn.end - 1];
            if (!seen.isEmpty())
                views.append({drawn.item, seen.boundingRect()});
        } else if (QRegion seen = Inside(drawn.rect) - hidden; !seen.isEmpty()) {
            inDrawingOrder.append(drawn.item);
            drawnInSight.append(seen);
        }
    }
    std::ranges::reverse(inDrawingOrder);
    std::ranges::reverse(drawnInSight);
    for (const qsizetype index : ReadingOrder(canvas, inDrawingOrder, drawnInSight))
        entries.append({inDrawingOrder[index], drawnInSight[index], index});
    for (const QQuickItem* header : std::as_const(m_headers))
        HeadFirst(header);
}

QList<QQuickItem*> Listing::NodesHeard() const
{
    QList<QQuickItem*> nodes;
    for (const Listed& entry : entries)
        nodes.append(entry.node);
    return nodes;
}

QList<QQuickItem*> Listing::DrawnWithin(const QQuickItem* area) const
{
    QList<QQuickItem*> within;
    std::ranges::copy_if(inDrawingOrder, std::back_inserter(within),
                         [area](const QQuickItem* node) { return IsWithin(node, area); });
    return within;
}

namespace {

/// Whether `item` lays out what it holds top to bottom in their order, as a column or a grid that fills its rows
/// first does, so that those it shows lie in that order down the screen.
bool StacksDown(const QQuickItem* item)
{
    // Grid.LeftToRight.
    constexpr int rowsFirst = 0;
    return item->inherits("QQuickColumn") ||
           (item->inherits("QQuickGrid") && item->property("flow").toInt() == rowsFirst);
}

/// Of the children of `stack`, those that may reach into `clip`, found by their place rather than one by one: what
/// it hides takes no room and keeps a place it may have had before, so only what it shows is looked at.
QList<QQuickItem*> StackedWithin(const QQuickItem* stack, const QRectF& clip, qsizetype& walked)
{
    const QList<QQuickItem*> children = stack->childItems();
    const auto count = qsizetype(children.size());
    // The first child at or after `from` that shows, or the count.
    const auto shown = [&](qsizetype from) {
        while (from < count && !children[from]->isVisible())
            ++from;
        return from;
    };
    const auto top = [&](qsizetype index) { return SceneRect(children[index]).top(); };
    // The first shown child from which on every shown one's top is at or below `y`.
    const auto firstBelow = [&](qreal y) {
        qsizetype low = 0;
        qsizetype high = count;
        while (low < high) {
            const qsizetype middle = low + (high - low) / 2;
            const qsizetype probe = shown(middle);
            ++walked;
            if (probe < high && top(probe) < y)
                low = probe + 1;
            else
                high = middle;
        }
        return low;
    };
    qsizetype start = firstBelow(clip.top());
    const qsizetype end = firstBelow(clip.bottom() + 1);
    // The rows above that reach down into it, each child of a row that one of them does.
    for (qsizetype index = start - 1; index >= 0; --index) {
        if (!children[index]->isVisible())
            continue;
        ++walked;
        const QRectF rect = SceneRect(children[index]);
        const qsizetype next = shown(index + 1);
        if (rect.bottom() > clip.top())
            start = index;
        else if (next == count || rect.top() != top(next))
            break;
    }
    return children.mid(start, std::max<qsizetype>(0, end - start));
}

} // namespace

void Listing::Visit(QQuickItem* item, QRectF clip, bool inAView)
{
    // A scrolling view shows its content only in its own bounds, also where it does not clip what it draws.
    const bool scrolls = item->inherits("QQuickFlickable");
    if (item->clip() || scrolls)
        clip &= SceneRect(item);
    if (clip.isEmpty())
        return;
    inAView = inAView || scrolls;
    // What a view holds is laid out by the size of each part, so a part that lies wholly outside what shows of the
    // view holds nothing in sight either, and a long column or grid of them is looked into only where it shows.
    const QList<QQuickItem*> children =
        inAView && StacksDown(item) ? StackedWithin(item, clip, walked) : InDrawingOrder(item);
    for (QQuickItem* child : children) {
        ++walked;
        if (!IsShown(child))
            continue;
        const QRectF rect = SceneRect(child);
        if (inAView && !rect.isEmpty() && !rect.intersects(clip))
            continue;
        if (Marks::HidesBeneath(child))
            m_drawn.push_back({child, rect & clip, Drawn::Kind::Hider});
        if (Marks::IsHeader(child))
            m_headers.append(child);
        if (IsNode(child)) {
            m_drawn.push_back({child, DrawnRect(child) & clip, Drawn::Kind::Node});
        } else if (IsScrolling(child)) {
            const std::size_t at = m_drawn.size();
            m_drawn.push_back({child, rect & clip, Drawn::Kind::View});
            Visit(child, clip, inAView);
            m_drawn[at].end = m_drawn.size();
        } else {
            Visit(child, clip, inAView);
        }
    }
}

bool Listing::InAHeader(const QQuickItem* node) const
{
    return std::ranges::any_of(m_headers, [node](const QQuickItem* header) { return IsWithin(node, header); });
}

void Listing::HeadFirst(const QQuickItem* header)
{
    const QQuickItem* parent = header->parentItem();
    const auto firstOfRest = std::ranges::find_if(entries, [this, parent](const Listed& entry) {
        return IsWithin(entry.node, parent) && !InAHeader(entry.node);
    });
    if (!parent || firstOfRest == entries.end())
        return;
    // What is heard before the rest already stays where it is.
    const qsizetype restStarts = firstOfRest - entries.begin();
    QList<Listed> headed;
    QList<Listed> rest;
    for (qsizetype index = 0; index < entries.size(); ++index)
        (index > restStarts && IsWithin(entries[index].node, header) ? headed : rest).append(entries[index]);
    if (!headed.isEmpty())
        entries = rest.mid(0, restStarts) + headed + rest.mid(restStarts);
}

} // namespace Zintu::Accessibility
