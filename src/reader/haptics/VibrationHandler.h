#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"
#include "reader/haptics/HapticPattern.h"

namespace Zintu {

/// Plays one haptic pattern at a time. It outlives its scene, so whoever leaves must stop it.
class VibrationHandler : public Zintu::SceneComponent, public Singleton<VibrationHandler> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Ends the pattern that plays, also when the new one is empty.
    void Vibrate(const QString& pattern);
    void Stop() { StopRoutines(); }
    static void TriggerTaptic(const QString& type);

protected:
    void OnCreate() override { Persist(); }

private:
    static Routine Walk(HapticPattern pattern);
};

} // namespace Zintu
