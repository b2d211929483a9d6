#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Lies over a panel that comes in. Until the panel has settled, a tap on it is not a press of the control below.
class SettleGuard : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SettleGuardBase)
    SHOWN(int, duration) // Milliseconds from each showing.
    SHOWN(bool, isSettling, true)

protected:
    void OnEnable() override { StartRoutine(Settle()); }

private:
    Routine Settle();
};

} // namespace Zintu
