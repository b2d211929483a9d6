#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/accessibility/listing/Listing.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <optional>

class QQuickWindow;

namespace Zintu::Accessibility {

/// The canvas's listing as a screen reader holds it between its questions: made again only after a frame, a scroll or
/// a cover may have changed it, so that all that is asked in between is answered from one. Whenever it is made anew,
/// the screen reader is told of each node that has left it and each that has come into it since it was last told, and
/// then that the canvas lists anew: Qt 6.4 sends that reorder over AT-SPI in a form that its clients drop, so alone it
/// would leave them with what they had.
class CanvasListing : public QObject {
public:
    explicit CanvasListing(QQuickItem* canvas);
    ~CanvasListing() override;

    /// The listing of the canvas that is `item` or that `item` is drawn on, made once a screen reader asks for the
    /// canvas, if any.
    static CanvasListing* Of(const QQuickItem* item);
    /// Tells every canvas that what it lists may have changed; each lists anew once the change is whole, and tells
    /// the screen reader what it made, unless a question has made it list anew before.
    static void Changed();

    /// Hears what the canvas tells a screen reader of its nodes, as a test does where no bridge carries it.
    static inline std::function<void(QObject*, QAccessible::Event)> overhear;

    QQuickItem* Canvas() const { return m_canvas; }
    /// The nodes listed, as they are heard; those that have gone since are left out.
    QList<Listed> Entries();
    /// The views that scroll, with what shows of each.
    QList<Viewed> Views();
    /// Counts the listings made, so that what is worked out from one is kept until the next.
    quint64 Count();
    /// The listed node that is `item` or holds it, as a node within a node does, if any.
    std::optional<Listed> Holding(const QQuickItem* item);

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

    /// Counts the frames and covers that may have changed what is listed.
    static inline quint64 changes = 0;
    static inline QList<CanvasListing*> listings;

    QQuickItem* m_canvas;
    QMetaObject::Connection m_frames;
    std::optional<QList<Listed>> m_entries;
    QList<Viewed> m_views;
    QHash<const QQuickItem*, qsizetype> m_index; // Of each of `m_entries`.
    quint64 m_listed = 0;
    quint64 m_count = 0;
    std::optional<QList<QPointer<QQuickItem>>>
        m_told; // Held by QPointer, as a list lets go of the rows it scrolls away.
    bool m_updateDue = false;
    Clock::Ticket m_frameTelling; // While frames wait to be told of.
};

} // namespace Zintu::Accessibility
