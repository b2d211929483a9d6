#pragma once

#include "platform/runtime/accessibility/base/Views.h"

#include <QQuickItem>
#include <QString>

#include <optional>

/// How a screen reader moves what a view shows: every view that a finger scrolls offers it Qt's scroll actions on the
/// nodes it holds, each moving it by about what shows of it, and a node that the screen reader goes to is brought into
/// sight.
namespace Zintu::Accessibility {

/// How far a scroll goes: by about what shows, or, for a view that keeps one item current in its middle, as a wheel of
/// options does, by one item.
enum class Reach { Page, Row };

std::optional<Way> WayOf(const QString& action);
QString ActionOf(Way way);

/// The scroll actions that the views around `node` offer, one for each way that one of them can still move. None is
/// offered that way once every view there is at its end, which is how a screen reader learns that there is no more.
QStringList ScrollActions(const QQuickItem* node);

/// What a scroll did, and where the screen reader is to go after it: to `brought` at once, or, where a view that steps
/// brings it forward over a few frames, once it has come to rest there, or, where `intoCurrent`, to the current item
/// of the view `brought` once that has stopped.
struct Scrolled {
    bool moved = false;
    QQuickItem* brought = nullptr;
    bool comesToRest = false;
    bool intoCurrent = false;
};

/// Whether `view` keeps one item current in its middle and rests only with an item there, as a wheel of options does.
bool KeepsCurrent(const QQuickItem* view);

/// Moves the views around the listed `node` that way by about what shows of them, as a finger would: towards the end,
/// the outer view first, and back, the inner. The canvas then lists anew, so that the screen reader hears of what came
/// before it goes there: to the first node that came into sight, or, at an end, to the node that lies there. A view
/// that keeps an item current is flicked by whole items, a page of them or one, and so picks the one it rests on.
Scrolled Scroll(QQuickItem* node, Way way, Reach reach = Reach::Page);

/// Scrolls the views around a listed `node`, each as little as it takes, until the node is wholly in sight, or its top
/// is where it is taller than what shows.
void BringIntoSight(QQuickItem* node);

} // namespace Zintu::Accessibility
