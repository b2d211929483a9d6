#pragma once

#include "platform/runtime/accessibility/base/Views.h"

#include <QQuickItem>
#include <QString>

#include <optional>

/// How a screen reader moves what a view shows: every view that a finger scrolls offers it Qt's scroll actions on the
/// nodes it holds, each moving it by about what shows of it, and a node that the screen reader goes to is brought into
/// sight.
namespace Zintu::Accessibility {

std::optional<Way> WayOf(const QString& action);
QString ActionOf(Way way);

/// The scroll actions that the views around `node` offer, one for each way that one of them can still move. None is
/// offered that way once every view there is at its end, which is how a screen reader learns that there is no more.
QStringList ScrollActions(const QQuickItem* node);

/// What a scroll did, and where the screen reader is to go after it: to `brought` at once, or, where a view that steps
/// brings it forward over a few frames, once it has come to rest there.
struct Scrolled {
    bool moved = false;
    QQuickItem* brought = nullptr;
    bool comesToRest = false;
};

/// Moves the views around the listed `node` that way by about what shows of them, as a finger would: towards the end,
/// the outer view first, and back, the inner. The canvas then lists anew, so that the screen reader hears of what came
/// before it goes there: to the first node that came into sight, or, at an end, to the node that lies there.
Scrolled Scroll(QQuickItem* node, Way way);

/// Scrolls the views around a listed `node`, each as little as it takes, until the node is wholly in sight, or its top
/// is where it is taller than what shows.
void BringIntoSight(QQuickItem* node);

} // namespace Zintu::Accessibility
