#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/accessibility/Listing.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

class QKeyEvent;
class QQuickWindow;

namespace Zintu::Accessibility {

enum class Way; // See Scrolling.

/// The node drawn last under a point of the scene, if any.
QQuickItem* NodeAt(const QList<Listed>& listed, QPointF point);

/// What a screen reader needs of the canvas between its questions: the nodes, listed again only after a frame, a
/// scroll or a cover has changed them, the node that the latest press landed on, and the node that last took the keys.
/// Whenever the nodes are listed anew, the screen reader is told of each that has left the listing and each that has
/// come into it since it was last told, and then that the canvas lists anew: Qt 6.4 sends that reorder over AT-SPI in a
/// form that its clients drop, so alone it would leave them with what they had. While one listens, the page and arrow
/// keys that nothing takes scroll the view that the screen reader is in, or else the screen's largest.
class CanvasWatch : public QObject {
public:
    explicit CanvasWatch(QQuickItem* canvas);
    ~CanvasWatch() override;

    /// Tells every watch that what is listed may have changed; each lists anew once the change is whole, and tells
    /// the screen reader what it made, unless a question has made it list anew before.
    static void Changed();
    static QQuickItem* LatestPressed() { return latestPressed; }
    static QQuickItem* LatestKeys() { return latestKeys; }

    /// Hears what the canvas tells a screen reader of its nodes, as a test does where no bridge carries it.
    static inline std::function<void(QObject*, QAccessible::Event)> overhear;

    QList<Listed> Nodes();
    /// The views that scroll, with what shows of each.
    QList<Viewed> Views();
    /// Counts the listings made, so that what is worked out from one is kept until the next.
    quint64 Listings();
    /// The listed node that is `item` or holds it, as a node within a node does, if any.
    std::optional<Listed> Holding(const QQuickItem* item);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Lists the nodes again if a frame, a scroll or a cover may have changed them, and tells what that changed.
    void Update();
    /// Tells the screen reader what has left the listing and what has come into it since it was last told.
    void Tell();
    /// Lists anew, and tells what that changed, once the change in hand is whole.
    void UpdateSoon();
    /// A frame may have changed what is listed.
    void OnFrame();
    void WatchWindow(QQuickWindow* window);
    /// Whether the key has been taken, by what has the keys or by a view that it scrolled.
    bool OnKey(QKeyEvent* event);
    /// The ways that a key moves a view, the first that one can move.
    static QList<Way> WaysOf(int key);

    /// Counts the frames and covers that may have changed what is listed.
    static inline quint64 changes = 0;
    static inline QList<CanvasWatch*> watches;
    static inline QPointer<QQuickItem> latestPressed;
    static inline QPointer<QQuickItem> latestKeys;

    QQuickItem* m_canvas;
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_keys;
    std::optional<QList<Listed>> m_nodes;
    QList<Viewed> m_views;
    QHash<const QQuickItem*, qsizetype> m_index; // Of each of `m_nodes`.
    quint64 m_listed = 0;
    quint64 m_listings = 0;
    std::optional<QList<QPointer<QQuickItem>>>
        m_told; // Held by QPointer, as a list lets go of the rows it scrolls away.
    bool m_updateDue = false;
    Clock::Ticket m_frameTelling; // While frames wait to be told of.
    bool m_delivering = false;    // While a key goes to what has the keys, before it may scroll.
};

} // namespace Zintu::Accessibility
