#pragma once

#include "platform/runtime/accessibility/listing/CanvasListing.h"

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

    bool isValid() const override { return m_canvas; }
    QObject* object() const override { return m_canvas; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return int(Children().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

private:
    /// The nodes of the canvas's listing, kept for as long as the listing is; one that has gone since is null.
    const QList<QPointer<QQuickItem>>& Children() const;

    QPointer<QQuickItem> m_canvas;
    QPointer<CanvasListing> m_listing;
    mutable QList<QPointer<QQuickItem>> m_children;
    mutable std::optional<quint64> m_childrenOf; // The listing that `m_children` is of.
};

} // namespace Accessibility

} // namespace Zintu
