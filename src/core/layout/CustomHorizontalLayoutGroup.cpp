/*
 * Lays out a row in one polish pass: it totals the children's demands, publishes the implicit
 * size, then sets x and width, and last y and height. The sizing rules come from the base class.
 */
#include "core/layout/CustomHorizontalLayoutGroup.h"

namespace Zintu {

namespace {
constexpr qreal narrowingStep = 30;
}

void CustomHorizontalLayoutGroup::updatePolish()
{
    const Demand total = TotalAlong(Qt::Horizontal);
    setImplicitSize(total.preferred, TotalAcross(Qt::Vertical).preferred);
    PlaceHorizontally(total);
    PlaceVertically();
}

void CustomHorizontalLayoutGroup::PlaceHorizontally(const Demand& total)
{
    const qreal surplus = std::max(0.0, width() - total.preferred);
    const qreal range = total.preferred - total.minimum;
    // Says how far children grow from minimum to preferred: with totals of 200 and 400, a width of
    // 300 gives 0.5. The check avoids a division by zero.
    const qreal towardsPreferred = range > 0 ? std::clamp((width() - total.minimum) / range, 0.0, 1.0) : 0;
    const qreal perFlexible = total.flexible > 0 ? surplus / total.flexible : 0;
    // Alignment matters only when no child takes up the surplus.
    const bool isAligned = total.flexible == 0 && surplus > 0;

    qreal position =
        isAligned ? StartOffset(Qt::Horizontal, total.preferred - Margins(Qt::Horizontal)) : leftPadding.value();
    qreal narrowing = 0;
    for (QQuickItem* child : ShownChildren()) {
        const Demand demand = DemandOf(child, Qt::Horizontal);
        // Three children due 100 each get 100, 70 and 40.
        const qreal size =
            std::lerp(demand.minimum, demand.preferred, towardsPreferred) + demand.flexible * perFlexible - narrowing;
        child->setX(position);
        child->setWidth(size);
        position += size + spacing;
        narrowing += narrowingStep;
    }
}

void CustomHorizontalLayoutGroup::PlaceVertically()
{
    for (QQuickItem* child : ShownChildren()) {
        const Demand demand = DemandOf(child, Qt::Vertical);
        const qreal limit = demand.flexible > 0 ? height() : demand.preferred;
        // The minimum wins even where the row is too low for it.
        const qreal size = std::max(demand.minimum, std::min(height() - Margins(Qt::Vertical), limit));
        child->setY(StartOffset(Qt::Vertical, size));
        child->setHeight(size);
    }
}

} // namespace Zintu
