#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The cover through which every scene change goes. Each scene carries one.
class SceneLoadingMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLoadingMenuBase)
    SHOWN(QString, progressText, "0%")
    SHOWN(qreal, progressImage)

public:
    /// The loader of the open scene.
    static SceneLoadingMenu* Current();

    Q_INVOKABLE void LoadScene(const QString& sceneName);

private:
    Routine Load(QString sceneName);

    int m_loads = 0; ///< Asked for, so far.
};

} // namespace Zintu
