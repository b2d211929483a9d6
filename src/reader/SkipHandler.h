#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Swaps some objects for others when the reader is not signed in.
class SkipHandler : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED_LIST(QQuickItem, objectsToEnable)
    WIRED_LIST(QQuickItem, objectsToDisable)

protected:
    void OnEnable() override;
};

} // namespace Zintu
