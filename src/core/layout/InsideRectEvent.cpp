/*
 * Turns movements into enter and leave signals. The watchers order a test, which runs after
 * `delayTime`, compares the two rectangles and emits only if the answer differs from `isInside`.
 * Disabling drops the watchers and the pending test.
 */
#include "core/layout/InsideRectEvent.h"

#include "platform/runtime/Stage.h"

namespace Zintu {

bool RectTransformExtensions::WorldSpaceOverlaps(const QQuickItem* overlaping, const QQuickItem* overlaped)
{
    return overlaping->mapRectToItem(overlaped, overlaping->boundingRect()).intersects(overlaped->boundingRect());
}

void InsideRectEvent::OnEnable()
{
    if (!overlaping)
        overlaping = this;
    if (!overlaped)
        overlaped = &Stage::Current();

    m_itemWatcher.emplace(overlaping, [this] { ScheduleTest(); });
    // The item's watcher already follows its ancestors, so the view needs its own only when it is
    // not one of them.
    if (!overlaped->isAncestorOf(overlaping))
        m_viewWatcher.emplace(overlaped, [this] { ScheduleTest(); });
    ScheduleTest();
}

void InsideRectEvent::OnDisable()
{
    m_itemWatcher.reset();
    m_viewWatcher.reset();
    m_nextTest.reset();
}

void InsideRectEvent::ScheduleTest()
{
    // Moves during the wait join the pending test and do not postpone it.
    if (!m_nextTest)
        m_nextTest = Clock::Current().After(delayTime, [this] { Test(); });
}

void InsideRectEvent::Test()
{
    // The rows of a list that has not been laid out yet all lie at its top.
    for (QQuickItem* item = overlaping; item; item = item->parentItem())
        item->ensurePolished();
    // Cleared only after the polishing, so that moves caused by it find a test still pending and
    // order no other.
    m_nextTest.reset();

    const bool overlaps = overlaping && overlaped && RectTransformExtensions::WorldSpaceOverlaps(overlaping, overlaped);
    if (overlaps == isInside)
        return;
    isInside = overlaps;
    if (overlaps)
        emit insideAction();
    else
        emit outiseAction();
}

} // namespace Zintu
