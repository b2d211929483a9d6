/*
 * Places the visible cards by their depth behind `focusedIndex`, the front card having depth 0. A
 * move only changes the index and asks for a polish, and `updatePolish` then gives the cards their
 * new targets.
 */
#include "core/scrolling/StackLayout.h"

#include "platform/runtime/Items.h"

namespace Zintu {

namespace {

constexpr qreal awayX = -1000;

// Depths 1, 2 and 3 give 0.4, 0.6 and 0.8; from 4 on the cap of 0.95 holds.
qreal ShadeAt(int depth)
{
    constexpr qreal step = 0.2;
    constexpr qreal darkest = 0.95;
    return depth == 0 ? 0 : std::min(step * (depth + 1), darkest);
}

} // namespace

StackLayout::StackLayout(QQuickItem* parent) : SceneComponent(parent)
{
    connect(this, &QQuickItem::childrenChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChildrenChanged, this, &QQuickItem::polish);
}

void StackLayout::Move(int direction)
{
    Focus(focusedIndex + (direction == -1 ? 1 : -1));
}

void StackLayout::ResetLayout(int focus)
{
    Focus(focus);
}

void StackLayout::updatePolish()
{
    const QList<StackItem*> cards = Cards();
    if (cards.isEmpty())
        return;
    // Cards may have gone since the last move: focus 4 with three cards left becomes 2.
    focusedIndex = std::min<int>(focusedIndex, int(cards.size()) - 1);

    // With focus 2 the first card has depth -2 and the third 0. Negative depths go to `awayX`,
    // unshaded and at full size.
    for (int depth = -focusedIndex; StackItem * card : cards) {
        const int stepsBehind = std::max(depth, 0);
        card->SetPosX(depth < 0 ? awayX : depth * spacing);
        card->SetFade(ShadeAt(stepsBehind));
        card->targetScale = std::max(0.0, 1 - stepsBehind * scaleMultiplyer);
        card->isInFront = depth == 0;
        ++depth;
    }
}

QList<StackItem*> StackLayout::Cards()
{
    QList<StackItem*> cards = FindAll<StackItem>(this);
    cards.removeIf([](const StackItem* card) { return !card->isVisible(); });
    std::ranges::reverse(cards);
    return cards;
}

void StackLayout::Focus(int index)
{
    // For an empty stack the inner minimum is -1, which the outer maximum lifts to 0.
    focusedIndex = std::max(0, std::min(index, int(Cards().size()) - 1));
    polish();
}

} // namespace Zintu
