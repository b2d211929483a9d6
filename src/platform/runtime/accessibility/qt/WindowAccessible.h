#pragma once

#include <QAccessibleObject>
#include <QQuickWindow>

namespace Zintu::Accessibility {

/// The window as a screen reader sees it: a window whose children are the canvases it shows. Qt Quick's own would
/// list a canvas only if the canvas had an accessible role of its own, and then would tell a screen reader the canvas
/// as where it is, whenever the keys go to an item that is no node.
class WindowAccessible : public QAccessibleObject {
public:
    explicit WindowAccessible(QQuickWindow* window);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return int(Canvases().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text kind) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Window; }
    QAccessible::State state() const override;

private:
    QList<QQuickItem*> Canvases() const;
};

} // namespace Zintu::Accessibility
