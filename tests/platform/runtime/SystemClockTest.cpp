/*
 * Runs the clock in a real event loop, where a routine waits, takes three frames and then quits
 * with 0.
 */
#include "platform/runtime/SystemClock.h"

#include "platform/runtime/Routine.h"

#include <QEventLoop>

#include <gtest/gtest.h>

namespace Zintu::Test {

namespace {

Routine WaitThenTakeFrames(double& frameSeconds, QEventLoop& loop)
{
    co_await Wait(0.02);
    for (int frame = 0; frame < 3; ++frame)
        frameSeconds += co_await NextFrame();
    loop.quit();
}

} // namespace

TEST(SystemClock, DrivesDelaysAndFrames)
{
    SystemClock clock;
    QEventLoop loop;
    double frameSeconds = 0;
    // Ends a stuck run with 1 instead of letting it hang.
    const Clock::Ticket giveUp = clock.After(30, [&loop] { loop.exit(1); });
    // Dropping the ticket at once cancels the call; otherwise the loop would end with 2.
    std::ignore = clock.After(0, [&loop] { loop.exit(2); });

    Routine routine = WaitThenTakeFrames(frameSeconds, loop);
    routine.Start();

    EXPECT_EQ(loop.exec(), 0);
    EXPECT_GE(clock.Seconds(), 0.02);
    EXPECT_GT(frameSeconds, 0);
}

} // namespace Zintu::Test
