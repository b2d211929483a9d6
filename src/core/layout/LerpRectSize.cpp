/*
 * Moves the panel a fifth of the remaining way on each frame, and asks for frames only until a
 * step changes nothing. A new target, or a change of `isFrozen`, decides anew whether frames are
 * wanted.
 */
#include "core/layout/LerpRectSize.h"

namespace Zintu {

namespace {

constexpr qreal sharePerFrame = 0.2;
constexpr qreal closeEnough = 0.5;

qreal Step(qreal size, qreal target)
{
    if (target < 0)
        return size;
    // From 100 towards 200 the sizes are 120, 136, 148.8; the last half unit is jumped, as easing
    // alone would only creep closer.
    return std::abs(target - size) < closeEnough ? target : std::lerp(size, target, sharePerFrame);
}

} // namespace

LerpRectSize::LerpRectSize(QQuickItem* parent) : SceneComponent(parent)
{
    const auto move = [this] { SetWantsFrames(!isFrozen); };
    m_moveOnChange = {targetSize.addNotifier(move), isFrozen.addNotifier(move)};
}

void LerpRectSize::OnFrame(double)
{
    const QSizeF next(Step(width(), targetSize.value().width()), Step(height(), targetSize.value().height()));
    SetWantsFrames(next != size());
    // One at a time, since setting a side takes its binding away.
    if (next.width() != width())
        setWidth(next.width());
    if (next.height() != height())
        setHeight(next.height());
}

} // namespace Zintu
