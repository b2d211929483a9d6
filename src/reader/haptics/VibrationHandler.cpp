#include "reader/haptics/VibrationHandler.h"

#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {
constexpr double frameSeconds = 1.0 / 60;
}

void VibrationHandler::Vibrate(const QString& pattern)
{
    Stop();
    if (const HapticPattern parsed = HapticPattern::Parse(pattern); !parsed.steps.isEmpty())
        StartRoutine(Walk(parsed));
}

void VibrationHandler::TriggerTaptic(const QString& type)
{
    static const QHash<QString, Haptic> kinds{{"w", Haptic::Warning}, {"f", Haptic::Failure}, {"s", Haptic::Success},
                                              {"l", Haptic::Light},   {"m", Haptic::Medium},  {"h", Haptic::Heavy}};
    Services::Current().device->Vibrate(kinds.value(type, Haptic::Default));
}

Routine VibrationHandler::Walk(HapticPattern pattern)
{
    // So that the first haptic comes with the frame that shows its block, not before it.
    co_await NextFrame();
    for (qint64 cycle = 0; pattern.count == 0 || cycle < pattern.count; ++cycle) {
        double waited = 0;
        for (const HapticPattern::Step& step : std::as_const(pattern.steps)) {
            co_await Wait(step.seconds);
            waited += step.seconds;
            if (step.code)
                TriggerTaptic(*step.code);
        }
        // At most one cycle a frame, or a pattern without delays would never let one be drawn.
        if (waited < frameSeconds)
            co_await NextFrame();
    }
}

} // namespace Zintu
