#pragma once

#include <QQuickItem>

#include <functional>

namespace Zintu::Accessibility {

/// Where the screen reader is, and the reader's latest moves of each kind: where it was moved, what was last pressed
/// and what last took the keys, each counted in one sequence so that the latest of them is known.
class Focus {
public:
    enum class Move { Focus, Press, Keys };
    /// When, in a count of them, the screen reader was last moved, a node was last pressed and the keys last moved.
    struct Moves {
        quint64 count = 0;
        quint64 focus = 0;
        quint64 press = 0;
        quint64 keys = 0;
        quint64 finger = 0; // Of the presses, the latest that a real finger made.
    };

    static const Moves& Seen();
    /// What the screen reader was last moved to, while it is still there.
    static QQuickItem* Focused();
    static QQuickItem* LatestPressed();
    static QQuickItem* LatestKeys();

    /// A press landed on `node`, or on no node, by a real finger or by the screen reader's.
    static void NotePressed(QQuickItem* node, bool byFinger);
    /// Whether a real finger pressed last, since the screen reader last moved: what then comes is what a sighted
    /// reader is using.
    static bool FingerLast();
    /// The keys went to `node`.
    static void NoteKeys(QQuickItem* node);

    /// Moves the screen reader to `node` now, and brings it into sight unless told not to move the screen.
    static void MoveTo(QQuickItem* node, bool bringIntoSight = true);
    /// Whether the keys move now because the screen reader is moved, which brings what it goes to into sight itself.
    static bool Moving();

    /// Hears each move of the screen reader, as a test does where no bridge carries it.
    static inline std::function<void(QQuickItem*)> overhear;

private:
    static void Note(Move move);
};

} // namespace Zintu::Accessibility
