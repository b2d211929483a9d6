/*
 * Answers questions about single items for the rest of the layer: whether they show or are nodes,
 * where they lie in the scene and in what order they are drawn. Nothing is cached, so each answer
 * holds only until the items next change. SceneRect gives an item's whole box, DrawnRect narrows
 * that to the text of a text item, and Inside turns a rectangle into whole pixels.
 */
#include "platform/runtime/accessibility/base/Nodes.h"

#include "platform/runtime/Stage.h"

#include <QtMath>

namespace Zintu::Accessibility {

bool IsShown(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0;
}

bool IsNode(const QQuickItem* item)
{
    // Qt Quick's attached Accessible object is a child of its item, so it is found by class name;
    // the first one decides.
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return !child->property("ignored").toBool();
    }
    return false;
}

QQuickItem* NodeAround(QQuickItem* item)
{
    for (; item && !qobject_cast<Stage*>(item); item = item->parentItem()) {
        if (IsNode(item))
            return item;
    }
    return nullptr;
}

QRectF SceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

QRectF DrawnRect(const QQuickItem* item)
{
    if (!item->inherits("QQuickText"))
        return SceneRect(item);
    // Where the text lies within the item's box, after its padding, by its alignment. A rich text's content is as
    // wide as the room it was laid out in; its lines take no more than its natural width.
    const auto get = [item](const char* name) { return item->property(name).toReal(); };
    const qreal natural = item->implicitWidth() - get("leftPadding") - get("rightPadding");
    const QSizeF text(std::min(get("contentWidth"), natural), get("contentHeight"));
    if (text.isEmpty())
        return SceneRect(item);
    const QRectF room(get("leftPadding"), get("topPadding"), item->width() - get("leftPadding") - get("rightPadding"),
                      item->height() - get("topPadding") - get("bottomPadding"));
    const int across = item->property("effectiveHorizontalAlignment").toInt();
    const int down = item->property("verticalAlignment").toInt();
    // In a room from 0 to 100, a text 40 wide starts at 60 when aligned right, at 30 when centred
    // and otherwise at 0, justified text included.
    const qreal x = across & Qt::AlignRight     ? room.right() - text.width()
                    : across & Qt::AlignHCenter ? room.center().x() - text.width() / 2
                                                : room.left();
    const qreal y = down & Qt::AlignBottom    ? room.bottom() - text.height()
                    : down & Qt::AlignVCenter ? room.center().y() - text.height() / 2
                                              : room.top();
    return item->mapRectToScene(QRectF(QPointF(x, y), text));
}

qreal Presence(const QQuickItem* item)
{
    // Opacities multiply: an item at 0.5 within a parent at 0.5 has a presence of 0.25.
    qreal presence = 1;
    for (; item; item = item->parentItem())
        presence *= item->opacity();
    return presence;
}

QRegion Inside(const QRectF& rect)
{
    const QPoint first(qCeil(rect.left()) + 1, qCeil(rect.top()) + 1);
    const QPoint end(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1);
    // A pixel is given up on each side after rounding inwards: from 10 to 13 only pixel 11 is
    // left, and from 10 to 12 nothing is.
    if (end.x() <= first.x() || end.y() <= first.y())
        return {};
    return QRegion(QRect(first, QSize(end.x() - first.x(), end.y() - first.y())));
}

QList<QQuickItem*> InDrawingOrder(const QQuickItem* item)
{
    QList<QQuickItem*> children = item->childItems();
    // The sort must be stable, as siblings of equal z are drawn in the order of childItems().
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

bool IsWithin(const QQuickItem* item, const QQuickItem* area)
{
    return area == item || area->isAncestorOf(item);
}

} // namespace Zintu::Accessibility
