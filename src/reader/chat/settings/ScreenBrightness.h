#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Dims what lies below it, as the brightness preference says, but never to black.
class ScreenBrightness : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenBrightnessBase)

public:
    void UpdateBrightness();

protected:
    void OnEnable() override { UpdateBrightness(); }
};

} // namespace Zintu
