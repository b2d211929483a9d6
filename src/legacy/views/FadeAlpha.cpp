/*
 * Eases the opacity towards a target, and asks for frames only while it is on the way.
 */
#include "legacy/views/FadeAlpha.h"

namespace Zintu::Legacy {

namespace {

constexpr double acceleration = 4;
constexpr double largestStep = 0.25;
constexpr double closeEnough = 0.005;

} // namespace

void FadeAlpha::OnEnable()
{
    setOpacity(0);
    setVisibility(1);
}

void FadeAlpha::setVisibility(qreal alpha)
{
    m_target = std::clamp(alpha, 0.0, 1.0);
    m_elapsed = 0;
    SetWantsFrames(true);
}

void FadeAlpha::OnFrame(double seconds)
{
    m_elapsed += seconds;
    // At 0.02 seconds a frame, the first covers 0.0016 of the remaining way and the fiftieth 0.08;
    // a long frame covers 0.25 at most.
    const qreal alpha = std::lerp(opacity(), m_target, std::min(seconds * acceleration * m_elapsed, largestStep));
    // Steps shrink with the distance left, so the end is set exactly once it is near.
    const bool isThere = std::abs(alpha - m_target) < closeEnough;
    setOpacity(isThere ? m_target : alpha);
    SetWantsFrames(!isThere);
}

} // namespace Zintu::Legacy
