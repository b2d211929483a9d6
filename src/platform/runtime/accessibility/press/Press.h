#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QString>

namespace Zintu::Accessibility {

/// Presses `node` at `point` of the scene by a tap there, as a screen reader does by `action`, and then moves the
/// screen reader on if the press takes the node away. If a guard that lies there waits (`ScreenReader.waits`), the
/// press is held, and made once the wait is over.
void Press(QQuickItem* node, QPointF point, const QString& action);

} // namespace Zintu::Accessibility
