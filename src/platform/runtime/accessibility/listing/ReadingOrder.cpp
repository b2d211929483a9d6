#include "platform/runtime/accessibility/listing/ReadingOrder.h"

namespace Zintu::Accessibility {

namespace {

/// What one item holds of the nodes: where it is read, and when the first of it was drawn.
struct Group {
    QList<qsizetype> members; // Positions in the nodes, heard in this order once ordered.
    QRect place;              // Of the first that is heard.
    qsizetype drawn = 0;      // The position of the first drawn.
};

/// Whether two places are on one line: the middle of each lies within the height of the other.
bool OnOneLine(const QRect& one, const QRect& other)
{
    const auto middle = [](const QRect& rect) { return rect.top() + rect.height() / 2; };
    const auto within = [](int y, const QRect& rect) { return y >= rect.top() && y <= rect.bottom(); };
    return within(middle(one), other) && within(middle(other), one);
}

class Reading {
public:
    Reading(const QQuickItem* canvas, const QList<QQuickItem*>& nodes, const QList<QRegion>& inSight)
        : m_inSight(inSight)
    {
        // The items from the canvas down to each node.
        for (QQuickItem* node : nodes) {
            QList<const QQuickItem*> chain;
            for (const QQuickItem* item = node; item && item != canvas; item = item->parentItem())
                chain.append(item);
            std::ranges::reverse(chain);
            m_chains.append(chain);
        }
    }

    /// Orders `group`, whose members lie in the same items down to `depth`.
    void Order(Group& group, qsizetype depth) const
    {
        if (group.members.size() > 1) {
            QList<Group> parts;
            QList<const QQuickItem*> holders;
            for (const qsizetype member : std::as_const(group.members)) {
                const QList<const QQuickItem*>& chain = m_chains[member];
                const QQuickItem* holder = depth < chain.size() ? chain[depth] : nullptr;
                const qsizetype at = holder ? holders.indexOf(holder) : -1;
                if (at >= 0) {
                    parts[at].members.append(member);
                } else {
                    holders.append(holder);
                    parts.append({{member}, {}, member});
                }
            }
            for (Group& part : parts)
                Order(part, depth + 1);
            group.members.clear();
            for (const Group& part : ByLines(parts))
                group.members += part.members;
        }
        group.place = m_inSight[group.members.first()].boundingRect();
    }

private:
    /// Top to bottom, and on each line left to right; where that says nothing, as they were drawn.
    static QList<Group> ByLines(QList<Group> parts)
    {
        std::ranges::stable_sort(parts, {}, [](const Group& part) { return part.place.top(); });
        QList<Group> read;
        for (qsizetype start = 0; start < parts.size();) {
            qsizetype end = start + 1;
            while (end < parts.size() && OnOneLine(parts[start].place, parts[end].place))
                ++end;
            QList<Group> line = parts.mid(start, end - start);
            std::ranges::sort(line, {}, [](const Group& part) { return std::pair(part.place.left(), part.drawn); });
            read += line;
            start = end;
        }
        return read;
    }

    const QList<QRegion>& m_inSight;
    QList<QList<const QQuickItem*>> m_chains;
};

} // namespace

QList<qsizetype> ReadingOrder(const QQuickItem* canvas, const QList<QQuickItem*>& nodes, const QList<QRegion>& inSight)
{
    if (nodes.isEmpty())
        return {};
    Group all;
    for (qsizetype index = 0; index < nodes.size(); ++index)
        all.members.append(index);
    Reading(canvas, nodes, inSight).Order(all, 0);
    return all.members;
}

} // namespace Zintu::Accessibility
