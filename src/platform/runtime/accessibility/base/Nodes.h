#pragma once

#include <QQuickItem>
#include <QRegion>

/// What the screen-reader layer asks of Qt Quick's items: which give a node of their own, and where they lie.
namespace Zintu::Accessibility {

bool IsShown(const QQuickItem* item);
/// Whether Qt Quick gives the item a node of its own: it has an accessible role and is not ignored.
bool IsNode(const QQuickItem* item);
/// The node that holds `item`, below the canvas, if any.
QQuickItem* NodeAround(QQuickItem* item);
QRectF SceneRect(const QQuickItem* item);
/// Where a node is drawn, in the scene, through every turn and scale around it: for a text, where its text lies, which
/// may take less room than the item is given.
QRectF DrawnRect(const QQuickItem* item);
/// How much of an item shows through its own opacity and that of the items around it.
qreal Presence(const QQuickItem* item);
/// The whole pixels that lie well inside `rect`, so that a node of which only a rounding is left in sight is not.
QRegion Inside(const QRectF& rect);
QList<QQuickItem*> InDrawingOrder(const QQuickItem* item);
/// Whether `item` is `area` or lies in it.
bool IsWithin(const QQuickItem* item, const QQuickItem* area);

} // namespace Zintu::Accessibility
