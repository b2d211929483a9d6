#pragma once

#include <QList>
#include <QQuickItem>

namespace Zintu {

class ScreenReader;

namespace Accessibility {

/// Where a screen reader goes as covers and screens come and go: into what comes in, once it has come to rest, and
/// back to what opened a cover once the cover has gone.
class FocusHandover {
public:
    /// The ways a reader moves on the screen, the latest of which is what a cover that shows now was opened from.
    enum class Move { Focus, Press, Keys };

    static void Note(Move move);
    /// What the screen reader was last moved to, while it is still there.
    static QQuickItem* Focused();
    /// What came last of where the screen reader was, what was pressed and what had the keys, of what `cover` does not
    /// bring: neither what it holds nor what is drawn after it, beside it.
    static QQuickItem* LatestBefore(const QQuickItem* cover, QQuickItem* keys);

    /// Moves the screen reader into `area` once that has come to rest; `cover` is what brings it, if anything.
    static void Arrive(QQuickItem* canvas, QQuickItem* area, ScreenReader* cover, QQuickItem* opener);
    /// Moves the screen reader back from `cover`, which has gone.
    static void Leave(ScreenReader* cover);
    /// Moves the screen reader to `node` now, and brings it into sight.
    static void Focus(QQuickItem* node);
    /// Moves the screen reader to what takes the place of `node`, which a screen reader pressed, if that goes with
    /// the press and nothing else takes the screen reader on: to what now lies where it was, or nearest to that.
    static void Pressed(QQuickItem* node);

private:
    static void OnFrame();
    static void AfterPress();
    /// The first of `opener` and the openers of the covers it lay on that is still listed.
    static QQuickItem* WayBack(QQuickItem* opener, const QList<QQuickItem*>& listed);
};

} // namespace Accessibility

} // namespace Zintu
