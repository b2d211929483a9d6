#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Hides itself, with all in it, some seconds after it was shown.
class AutoHide : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(qreal, time, 0.5)

protected:
    void OnEnable() override { StartRoutine(HideLater()); }

private:
    Routine HideLater();
};

} // namespace Zintu
