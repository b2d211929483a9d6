/*
 * Counts through `steps` at a fixed pace and then emits `finished`; the default 200 steps of 0.05
 * seconds take about ten seconds. Whole-number division gives 0% at step 1 and 50% at step 100.
 */
#include "core/loading/LoadinScrenWithProgress.h"

namespace Zintu {

void LoadinScrenWithProgress::OnEnable()
{
    StartRoutine(CountUp());
}

Routine LoadinScrenWithProgress::CountUp()
{
    for (int step = 1; step <= steps; ++step) {
        progressText = QString::number(std::min(99, 100 * step / steps)) + '%';
        progressImage = qreal(step) / steps;
        co_await Wait(waitFotSecondsSpeed);
    }
    emit finished();
}

} // namespace Zintu
