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
    Visit(canvas, SceneRect(canvas));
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

void Listing::Visit(QQuickItem* item, QRectF clip)
{
    // A scrolling view shows its content only in its own bounds, also where it does not clip what it draws.
    if (item->clip() || item->inherits("QQuickFlickable"))
        clip &= SceneRect(item);
    if (clip.isEmpty())
        return;
    for (QQuickItem* child : InDrawingOrder(item)) {
        if (!IsShown(child))
            continue;
        if (Marks::HidesBeneath(child))
            m_drawn.push_back({child, SceneRect(child) & clip, Drawn::Kind::Hider});
        if (Marks::IsHeader(child))
            m_headers.append(child);
        if (IsNode(child)) {
            m_drawn.push_back({child, DrawnRect(child) & clip, Drawn::Kind::Node});
        } else if (IsScrolling(child)) {
            const std::size_t at = m_drawn.size();
            m_drawn.push_back({child, SceneRect(child) & clip, Drawn::Kind::View});
            Visit(child, clip);
            m_drawn[at].end = m_drawn.size();
        } else {
            Visit(child, clip);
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
