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
    };

    static const Moves& Seen();
    /// What the screen reader was last moved to, while it is still there.
    static QQuickItem* Focused();
    static QQuickItem* LatestPressed();
    static QQuickItem* LatestKeys();

    /// A press landed on `node`, or on no node.
    static void NotePressed(QQuickItem* node);
    /// The keys went to `node`.
    static void NoteKeys(QQuickItem* node);

    /// Moves the screen reader to `node` now, and brings it into sight.
    static void MoveTo(QQuickItem* node);

    /// Hears each move of the screen reader, as a test does where no bridge carries it.
    static inline std::function<void(QQuickItem*)> overhear;

private:
    static void Note(Move move);
};

} // namespace Zintu::Accessibility
