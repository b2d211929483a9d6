#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The settings of a layout group, and its arithmetic along and across its direction.
/// A child prefers its implicit size, and may declare `minimumWidth`, `flexibleWidth` and the same for its height.
class CustomHorizontalOrVerticalLayoutGroup : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(qreal, spacing)
    SHOWN(qreal, leftPadding)
    SHOWN(qreal, topPadding)
    SHOWN(qreal, rightPadding)
    SHOWN(qreal, bottomPadding)
    SHOWN(Qt::Alignment, childAlignment)
    SHOWN(bool, childForceExpandWidth, true)
    SHOWN(bool, childForceExpandHeight, true)

protected:
    /// What a child, or all of them together, ask for on one axis.
    struct Demand {
        qreal minimum = 0;
        qreal preferred = 0;
        qreal flexible = 0;
    };

    explicit CustomHorizontalOrVerticalLayoutGroup(QQuickItem* parent = nullptr);

    QList<QQuickItem*> ShownChildren() const;
    Demand DemandOf(const QQuickItem* child, Qt::Orientation axis) const;
    /// The children's demands one after the other, with the spacing and the margins.
    Demand TotalAlong(Qt::Orientation axis) const;
    /// The largest of the children's demands, with the margins.
    Demand TotalAcross(Qt::Orientation axis) const;
    qreal Margins(Qt::Orientation axis) const;
    /// Where content of this size starts, by the margins and the alignment.
    qreal StartOffset(Qt::Orientation axis, qreal contentSize) const;

    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    std::array<QPropertyNotifier, 8> m_layOutOnChange;
};

} // namespace Zintu
