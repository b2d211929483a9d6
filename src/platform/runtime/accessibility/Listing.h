#pragma once

#include <QList>
#include <QQuickItem>
#include <QRegion>

namespace Zintu::Accessibility {

/// The nodes of the canvas that are in sight, as a screen reader is to hear them: in reading order (see ReadingOrder),
/// except that what a header holds comes before the rest of the header's parent. Of each it keeps the part that no
/// clipping item around it cuts off and nothing drawn after it hides.
class Listing {
public:
    explicit Listing(QQuickItem* canvas);

    QList<QQuickItem*> nodes;     // As they are heard.
    QList<QRegion> inSight;       // Of each of `nodes`, in the scene's coordinates.
    QList<qsizetype> drawingRank; // Of each of `nodes`: the later drawn, the higher.
    QList<QQuickItem*> inDrawingOrder;

    /// The nodes of `area`, in drawing order.
    QList<QQuickItem*> Within(const QQuickItem* area) const;

private:
    /// A node, or an item that hides what was drawn before it; either with what its clip leaves of it.
    struct Drawn {
        QQuickItem* item;
        QRectF rect;
        bool isNode;
    };

    void Visit(QQuickItem* item, QRectF clip);
    bool InAHeader(const QQuickItem* node) const;
    /// Moves what `header` holds before the first node of its parent that no header holds, where it is heard after
    /// that.
    void HeadFirst(const QQuickItem* header);

    std::vector<Drawn> m_drawn;
    QList<QQuickItem*> m_headers; // Those shown, in drawing order.
};

} // namespace Zintu::Accessibility
