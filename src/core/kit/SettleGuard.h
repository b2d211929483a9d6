#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Lies over a panel that comes in. Until the reader has paused, a tap on it is not a press of the control below:
/// each tap that lands while it settles starts the wait again, so that taps still aimed at what was there before
/// press nothing, however long they go on.
class SettleGuard : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettleGuardBase)
    SHOWN(int, duration) // Milliseconds without a tap, from the showing on.
    SHOWN(bool, isSettling, true)

public:
    /// A tap landed while it settles, and pressed nothing.
    Q_INVOKABLE void Held() { Settle(); }

protected:
    void OnEnable() override { Settle(); }

private:
    void Settle();
    Routine WaitForPause();
};

} // namespace Zintu
