#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRegion>

namespace Zintu::Accessibility {

/// A node that is listed, with the part of it in sight and when it was drawn.
struct Listed {
    QPointer<QQuickItem> node;
    QRegion inSight;       // In the scene's coordinates.
    qsizetype drawingRank; // The later drawn, the higher.
};

/// A view that scrolls, with the part of it in sight, in the scene, that what is drawn over it leaves.
struct Viewed {
    QPointer<QQuickItem> view;
    QRect inSight;
};

/// The node drawn last under a point of the scene, if any.
QQuickItem* NodeAt(const QList<Listed>& listed, QPointF point);

/// The nodes of the canvas that are in sight, as a screen reader is to hear them: in reading order (see ReadingOrder),
/// except that what a header holds comes before the rest of the header's parent. Of each it keeps the part that no
/// clipping item around it cuts off and nothing drawn after it hides. Of the views that scroll it keeps what shows.
class Listing {
public:
    explicit Listing(QQuickItem* canvas);

    QList<Listed> entries; // As they are heard.
    QList<QQuickItem*> inDrawingOrder;
    QList<Viewed> views;
    qsizetype walked = 0; // The items that the walk looked at, which is what a listing costs.

    /// The nodes of `entries`, as they are heard.
    QList<QQuickItem*> NodesHeard() const;
    /// The nodes of `area`, in drawing order.
    QList<QQuickItem*> DrawnWithin(const QQuickItem* area) const;

private:
    /// A node, an item that hides what was drawn before it, or a view that scrolls; each with what its clip leaves of
    /// it. A view also keeps where what it holds ends among the drawn, since only what is drawn after that hides it.
    struct Drawn {
        enum class Kind { Node, Hider, View };
        QQuickItem* item;
        QRectF rect;
        Kind kind;
        std::size_t end = 0;
    };

    /// Lists what `item` holds within `clip`; `inAView` says that a view that scrolls holds it.
    void Visit(QQuickItem* item, QRectF clip, bool inAView);
    bool InAHeader(const QQuickItem* node) const;
    /// Moves what `header` holds before the first node of its parent that no header holds, where it is heard after
    /// that.
    void HeadFirst(const QQuickItem* header);

    std::vector<Drawn> m_drawn;
    QList<QQuickItem*> m_headers; // Those shown, in drawing order.
};

} // namespace Zintu::Accessibility
