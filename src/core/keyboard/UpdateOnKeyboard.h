#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A panel that stays above the on-screen keyboard: it grows by the keyboard's height, or moves up by a fixed lift.
class UpdateOnKeyboard : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(UpdateOnKeyboardBase)
    SHOWN(int, baseHeight, 1000) // The height without a keyboard when `isHeight`, else the lift.
    SHOWN(bool, isHeight)
    SHOWN(int, keyboardHeight)

protected:
    void OnCreate() override;
};

} // namespace Zintu
