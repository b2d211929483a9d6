#pragma once

#include <QQuickItem>
#include <QString>

#include <optional>

/// How a screen reader moves what a view shows: every view that a finger scrolls offers it Qt's scroll actions on the
/// nodes it holds, each moving it by about what shows of it, and a node that takes the focus is brought into sight.
namespace Zintu::Accessibility {

/// The ways a view moves what it shows, named as Qt's scroll actions are: "Scroll Down" brings what lies below.
enum class Way { Up, Down, Left, Right };

std::optional<Way> WayOf(const QString& action);
QString ActionOf(Way way);

/// A view that moves in steps of its own, as a stack of cards does, rather than by the place of its content. The item
/// that is one derives from this too; its steps are offered and taken as a Flickable's are.
class Stepper {
public:
    virtual bool CanStep(Way way) const = 0;
    /// Takes one step, and gives the node that it brings to the front.
    virtual QQuickItem* Step(Way way) = 0;

protected:
    ~Stepper() = default;
};

/// Whether `item` is a view that a finger scrolls: a Flickable, or a Stepper.
bool IsScrolling(const QQuickItem* item);

/// Whether a view that scrolls holds `node`.
bool InAView(const QQuickItem* node);

/// The scroll actions that the views around `node` offer, one for each way that one of them can still move. None is
/// offered that way once every view there is at its end, which is how a screen reader learns that there is no more.
QStringList ScrollActions(const QQuickItem* node);

/// Moves the views around the listed `node` that way by about what shows of them, as a finger would: towards the end,
/// the outer view first, and back, the inner. The screen reader is then told that the canvas lists anew, and is moved
/// to the first node that came into sight, or, at an end, to the node that lies there. Whether anything moved.
bool Scroll(QQuickItem* node, Way way);

/// Scrolls the views around a listed `node`, each as little as it takes, until the node is wholly in sight, or its top
/// is where it is taller than what shows.
void BringIntoSight(QQuickItem* node);

} // namespace Zintu::Accessibility
