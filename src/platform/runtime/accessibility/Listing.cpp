/*
 * Turns the tree of items under the canvas into the list of nodes in sight. Visit walks it in
 * drawing order and records nodes and hiding items with their clipped rectangles; the constructor
 * then goes back over that record, subtracting what later items hide, puts what is left in reading
 * order and lets HeadFirst move what headers hold. The lists nodes, inSight and drawingRank run in
 * parallel, so a step that reorders one must reorder all three alike.
 */
#include "platform/runtime/accessibility/Listing.h"

#include "platform/runtime/accessibility/Nodes.h"
#include "platform/runtime/accessibility/ReadingOrder.h"
#include "platform/runtime/accessibility/ScreenReader.h"

namespace Zintu::Accessibility {

Listing::Listing(QQuickItem* canvas)
{
    Visit(canvas, SceneRect(canvas));
    // From the last drawn back, each hiding what comes before it.
    QRegion hidden;
    for (auto index = qsizetype(m_drawn.size()) - 1; index >= 0; --index) {
        const Drawn& drawn = m_drawn[index];
        if (!drawn.isNode) {
            // Rounded outwards here while Inside rounds inwards, so a node is wholly hidden by a
            // later item of the same bounds: from 10.2 to 50.8 the item hides pixels 10 to 50, and
            // the node claims 12 to 48.
            hidden += drawn.rect.toAlignedRect();
        } else if (QRegion seen = Inside(drawn.rect) - hidden; !seen.isEmpty()) {
            inDrawingOrder.append(drawn.item);
            inSight.append(seen);
        }
    }
    std::ranges::reverse(inDrawingOrder);
    std::ranges::reverse(inSight);
    const QList<QRegion> drawnInSight = std::exchange(inSight, {});
    for (const qsizetype index : ReadingOrder(canvas, inDrawingOrder, drawnInSight)) {
        nodes.append(inDrawingOrder[index]);
        inSight.append(drawnInSight[index]);
        drawingRank.append(index);
    }
    // With two headers in one parent, R, H1, H2 becomes H1, R, H2 and then H1, H2, R, so the
    // headers keep their drawing order.
    for (const QQuickItem* header : std::as_const(m_headers))
        HeadFirst(header);
}

QList<QQuickItem*> Listing::Within(const QQuickItem* area) const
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
        // Goes in before the item's own node entry, so that the backward pass meets the node first
        // and an opaque node does not hide itself.
        if (ScreenReader::HidesBeneath(child))
            m_drawn.push_back({child, SceneRect(child) & clip, false});
        if (ScreenReader::IsHeader(child))
            m_headers.append(child);
        if (IsNode(child))
            m_drawn.push_back({child, SceneRect(child) & clip, true});
        else
            Visit(child, clip);
    }
}

bool Listing::InAHeader(const QQuickItem* node) const
{
    return std::ranges::any_of(m_headers, [node](const QQuickItem* header) { return IsWithin(node, header); });
}

void Listing::HeadFirst(const QQuickItem* header)
{
    const QQuickItem* parent = header->parentItem();
    const auto firstOfRest = std::ranges::find_if(
        nodes, [this, parent](const QQuickItem* node) { return IsWithin(node, parent) && !InAHeader(node); });
    if (!parent || firstOfRest == nodes.end())
        return;
    QList<QQuickItem*> headed;
    QList<QRegion> headedInSight;
    QList<qsizetype> headedRank;
    QList<QQuickItem*> rest;
    QList<QRegion> restInSight;
    QList<qsizetype> restRank;
    qsizetype at = -1;
    // What is heard before the rest already stays where it is.
    const qsizetype restStarts = firstOfRest - nodes.begin();
    // With A, R, H1, S, H2 and R the first of the rest, `at` is 1 and the result is A, H1, H2, R,
    // S.
    for (qsizetype index = 0; index < nodes.size(); ++index) {
        const bool isHeaded = index > restStarts && IsWithin(nodes[index], header);
        if (index == restStarts)
            at = rest.size();
        (isHeaded ? headed : rest).append(nodes[index]);
        (isHeaded ? headedInSight : restInSight).append(inSight[index]);
        (isHeaded ? headedRank : restRank).append(drawingRank[index]);
    }
    if (headed.isEmpty())
        return;
    nodes = rest.mid(0, at) + headed + rest.mid(at);
    inSight = restInSight.mid(0, at) + headedInSight + restInSight.mid(at);
    drawingRank = restRank.mid(0, at) + headedRank + restRank.mid(at);
}

} // namespace Zintu::Accessibility
