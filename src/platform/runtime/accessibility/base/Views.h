#pragma once

#include <QList>
#include <QQuickItem>

/// The views that a finger scrolls, as the layer finds them around a node.
namespace Zintu::Accessibility {

/// The ways a view moves what it shows, named as Qt's scroll actions are: "Scroll Down" brings what lies below.
enum class Way { Up, Down, Left, Right };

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

/// The scrolling views that hold `node`, the innermost first.
QList<QQuickItem*> ViewsAround(const QQuickItem* node);

/// Whether a view that scrolls holds `node`.
bool InAView(const QQuickItem* node);

} // namespace Zintu::Accessibility
