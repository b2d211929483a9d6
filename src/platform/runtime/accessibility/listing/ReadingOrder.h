#pragma once

#include <QList>
#include <QQuickItem>
#include <QRegion>

namespace Zintu::Accessibility {

/// The order in which a screen reader is to hear `nodes` (given in drawing order, with the part of each in sight):
/// as the screen is read, top to bottom and each line left to right, whatever order the items were made or stacked
/// in. What one item holds stays together, and is placed by the first of it that is heard. Returns positions in
/// `nodes`.
QList<qsizetype> ReadingOrder(const QQuickItem* canvas, const QList<QQuickItem*>& nodes, const QList<QRegion>& inSight);

} // namespace Zintu::Accessibility
