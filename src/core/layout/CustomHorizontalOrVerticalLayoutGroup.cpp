/*
 * Measures children and places content for the layouts derived from it. DemandOf reads what one
 * child asks for, TotalAlong adds these up in the direction of the row or column, and TotalAcross
 * takes the largest for the other direction. Changes to settings, size or children only request a
 * polish, so several of them end in one layout pass.
 */
#include "core/layout/CustomHorizontalOrVerticalLayoutGroup.h"

namespace Zintu {

using LayoutGroup = CustomHorizontalOrVerticalLayoutGroup;

LayoutGroup::CustomHorizontalOrVerticalLayoutGroup(QQuickItem* parent) : SceneComponent(parent)
{
    const auto watch = [this](auto&... settings) { return std::array{settings.addNotifier([this] { polish(); })...}; };
    // The notifiers have to be kept, because each stops watching when it is destroyed.
    m_layOutOnChange = watch(spacing, leftPadding, topPadding, rightPadding, bottomPadding, childAlignment,
                             childForceExpandWidth, childForceExpandHeight);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

QList<QQuickItem*> LayoutGroup::ShownChildren() const
{
    QList<QQuickItem*> shown = childItems();
    // Hidden children take neither room nor spacing.
    shown.removeIf([](const QQuickItem* child) { return !child->isVisible(); });
    return shown;
}

LayoutGroup::Demand LayoutGroup::DemandOf(const QQuickItem* child, Qt::Orientation axis) const
{
    const bool isWidth = axis == Qt::Horizontal;
    // A child that does not declare these properties counts as 0.
    const qreal minimum = child->property(isWidth ? "minimumWidth" : "minimumHeight").toReal();
    const qreal flexible = child->property(isWidth ? "flexibleWidth" : "flexibleHeight").toReal();
    const bool mustExpand = isWidth ? childForceExpandWidth : childForceExpandHeight;
    // The preferred size is never below the minimum, and a forced expansion gives a child a share
    // of at least 1.
    return {minimum, std::max(minimum, isWidth ? child->implicitWidth() : child->implicitHeight()),
            mustExpand ? std::max(flexible, 1.0) : flexible};
}

LayoutGroup::Demand LayoutGroup::TotalAlong(Qt::Orientation axis) const
{
    const auto shown = ShownChildren();
    // Spacing stands between children only: three with a spacing of 10 add 20. Without children
    // the count is held at 0 and not -1.
    const qreal fixed = Margins(axis) + spacing * qreal(std::max<qsizetype>(shown.size() - 1, 0));
    Demand total{fixed, fixed, 0};
    for (const QQuickItem* child : shown) {
        const Demand demand = DemandOf(child, axis);
        total.minimum += demand.minimum;
        total.preferred += demand.preferred;
        total.flexible += demand.flexible;
    }
    return total;
}

LayoutGroup::Demand LayoutGroup::TotalAcross(Qt::Orientation axis) const
{
    const qreal margins = Margins(axis);
    Demand total{margins, margins, 0};
    for (const QQuickItem* child : ShownChildren()) {
        const Demand demand = DemandOf(child, axis);
        // Margins are added to each child before comparing, as the total already starts from them.
        total.minimum = std::max(total.minimum, demand.minimum + margins);
        total.preferred = std::max(total.preferred, demand.preferred + margins);
        total.flexible = std::max(total.flexible, demand.flexible);
    }
    return total;
}

qreal LayoutGroup::Margins(Qt::Orientation axis) const
{
    return axis == Qt::Horizontal ? leftPadding + rightPadding : topPadding + bottomPadding;
}

qreal LayoutGroup::StartOffset(Qt::Orientation axis, qreal contentSize) const
{
    const bool isWidth = axis == Qt::Horizontal;
    // With a width of 300, margins of 10 each and content of 200, the surplus is 80: the content
    // starts at 90 on the right, 50 in the centre and 10 on the left. Content that is too large
    // makes it negative.
    const qreal surplus = (isWidth ? width() : height()) - Margins(axis) - contentSize;
    const qreal start = isWidth ? leftPadding : topPadding;
    if (childAlignment.value() & (isWidth ? Qt::AlignRight : Qt::AlignBottom))
        return start + surplus;
    if (childAlignment.value() & (isWidth ? Qt::AlignHCenter : Qt::AlignVCenter))
        return start + surplus / 2;
    return start;
}

void LayoutGroup::itemChange(ItemChange change, const ItemChangeData& value)
{
    SceneComponent::itemChange(change, value);
    if (change == ItemChildAddedChange) {
        // Watches implicit sizes and not actual ones, which the layout pass itself sets.
        for (const auto signal :
             {&QQuickItem::implicitWidthChanged, &QQuickItem::implicitHeightChanged, &QQuickItem::visibleChanged})
            connect(value.item, signal, this, &QQuickItem::polish);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // A child that has moved elsewhere must no longer trigger this layout, nor be connected
        // twice if it returns.
        value.item->disconnect(this);
        polish();
    }
}

} // namespace Zintu
