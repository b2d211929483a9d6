#pragma once

#include "platform/runtime/accessibility/CanvasWatch.h"
#include "platform/runtime/accessibility/ScreenReader.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>

namespace Zintu {

/// Makes the canvas list to a screen reader only what is in front: see ScreenReader. Runs before the first window is
/// made, since the first accessibility factory to answer for an object wins.
void InstallCanvasAccessible();

namespace Accessibility {

/// The canvas as a screen reader sees it: a pane whose children are the nodes in sight, in the order heard.
class CanvasAccessible : public QAccessibleInterface {
public:
    // An interface is made only once a screen reader asks, so that presses and frames cost nothing without one.
    explicit CanvasAccessible(QQuickItem* canvas);

    /// The interface of the canvas that `item` is drawn on, if any.
    static CanvasAccessible* Of(const QQuickItem* item);

    bool isValid() const override { return m_canvas; }
    QObject* object() const override { return m_canvas; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return int(Nodes().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

    /// What the canvas lists of `item`: see CanvasWatch::Holding.
    std::optional<Listed> Holding(const QQuickItem* item) const;
    QList<Listed> Listing() const;
    QList<Viewed> Views() const;
    /// Counts the listings made: see CanvasWatch::Listings.
    quint64 Listings() const;

private:
    /// The nodes listed, worked out once for each listing; one that has gone since is null until the next.
    const QList<QPointer<QQuickItem>>& Nodes() const;

    QPointer<QQuickItem> m_canvas;
    QPointer<CanvasWatch> m_watch;
    mutable QList<QPointer<QQuickItem>> m_nodes;
    mutable std::optional<quint64> m_nodesOf; // The listing that `m_nodes` is of.
};

} // namespace Accessibility

} // namespace Zintu
