#pragma once

#include "platform/runtime/accessibility/base/Marks.h"
#include "platform/runtime/accessibility/base/Views.h"
#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QList>
#include <QQuickItem>

namespace Zintu::Accessibility {

/// Where a screen reader goes as covers and screens come and go: into what comes in, once it has come to rest, and
/// back to what opened a cover once the cover has gone. What is wished is done in the order wished: an area that a
/// later wish overtakes is still told, as soon as any of it is in sight.
class Handover {
public:
    /// What came last of where the screen reader was, what was pressed and what had the keys, of what `cover` does not
    /// bring: neither what it holds nor what is drawn after it, beside it.
    static QQuickItem* LatestBefore(const QQuickItem* cover, QQuickItem* keys);

    /// Moves the screen reader into `area` once that has come to rest; `cover` is the cover that brings it, if any.
    static void Arrive(QQuickItem* canvas, QQuickItem* area, QQuickItem* cover, QQuickItem* opener);
    /// Moves the screen reader to the current item of `view` once the view has stopped, as a wheel of options comes to
    /// rest on the one it picks.
    static void ArriveAtCurrent(QQuickItem* view);
    /// Moves the screen reader back from `cover`, which has gone.
    static void Leave(Marks* cover);
    /// Moves the screen reader to what takes the place of `node`, which a screen reader pressed, if that goes with
    /// the press and nothing else takes the screen reader on: to what now lies where it was, or nearest to that.
    static void Pressed(QQuickItem* node);
    /// Scrolls the views around `node` that way, and moves the screen reader to what that brought. Whether anything
    /// moved.
    static bool Scroll(QQuickItem* node, Way way, Reach reach = Reach::Page);

private:
    static void OnFrame();
    static void AfterPress();
};

} // namespace Zintu::Accessibility
