#pragma once

#include "config/Config.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The dialog of a forced update. It cannot be closed, and stays above every later scene.
class AppUpdatePopop : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppUpdatePopopBase)

public:
    Q_INVOKABLE void OnUpdatePress() { Config::OpenAppMarket(); }
};

} // namespace Zintu
