#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>

namespace Zintu {

/// Makes every item's interface take a screen reader's press as a tap where the item shows. Runs before the first
/// window is made, as InstallCanvasAccessible does.
void InstallNodeAccessible();

namespace Accessibility {

class CanvasListing;

/// Qt Quick's interface of an item, with the actions that a screen reader presses it by: the press comes first and
/// once, it taps the item where it is in sight, and it does nothing once the item has left what the canvas lists; a
/// node in a view that scrolls offers the view's scroll actions (see Scrolling). Of Qt Quick's children it lists only
/// those with some part in sight, as the canvas lists nodes: a card's caption under a bar is not heard even though the
/// card above it is.
class NodeAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    NodeAccessible(QQuickItem* item, QAccessibleInterface* quick);
    ~NodeAccessible() override;

    bool isValid() const override { return m_item && m_quick->isValid(); }
    QObject* object() const override { return m_item; }
    QWindow* window() const override { return m_quick->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        return m_quick->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return m_quick->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override { return m_quick->parent(); }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return int(ChildrenInSight().size()); }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override { return m_quick->text(kind); }
    void setText(QAccessible::Text kind, const QString& text) override { m_quick->setText(kind, text); }
    QRect rect() const override;
    QAccessible::Role role() const override { return m_quick->role(); }
    QAccessible::State state() const override;
    QColor foregroundColor() const override { return m_quick->foregroundColor(); }
    QColor backgroundColor() const override { return m_quick->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    QString localizedActionDescription(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    /// Qt Quick's children that show within what the canvas lists of the node that holds this one, each with the part
    /// of it in sight, in the scene; a child that is not an item is kept, with the part of the node in sight. Worked
    /// out once for each listing of the canvas, and kept by id, so that a child that has gone since is none.
    const QList<std::pair<QAccessible::Id, QRegion>>& ChildrenInSight() const;
    QList<std::pair<QAccessible::Id, QRegion>> WorkOutChildren(CanvasListing* canvas) const;
    /// Where a finger would touch the item, in the scene, while the canvas lists it.
    std::optional<QPointF> Touchable() const;
    bool Presses() const;

    QPointer<QQuickItem> m_item;
    QAccessibleInterface* m_quick;
    QAccessible::Id m_quickId;
    mutable QList<std::pair<QAccessible::Id, QRegion>> m_children;
    mutable std::optional<quint64> m_childrenOf; // The listing that `m_children` is of.
};

} // namespace Accessibility

} // namespace Zintu
