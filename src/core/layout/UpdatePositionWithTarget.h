#pragma once

#include "core/layout/PlacementWatcher.h"
#include "platform/runtime/SceneComponent.h"

#include <optional>

namespace Zintu {

/// Keeps the centre of another item on its own, wherever the two are in the scene.
class UpdatePositionWithTarget : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, target)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void updatePolish() override;

private:
    std::optional<PlacementWatcher> m_ownWatcher;
    std::optional<PlacementWatcher> m_targetWatcher;
};

} // namespace Zintu
