#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The panel of a tab. It takes the height that its siblings leave, and shows linked items with itself.
class TabContainers : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    WIRED(QQuickItem, container)
    WIRED_LIST(QQuickItem, layoutRects)
    WIRED_LIST(QQuickItem, linkedObjects)
    SHOWN(qreal, heightForBottomPanel)

public:
    /// Runs by itself whenever one of the heights changes.
    Q_INVOKABLE void Resize();

protected:
    void OnStart() override;
    void OnEnable() override { ShowLinked(true); }
    void OnDisable() override { ShowLinked(false); }

private:
    void ShowLinked(bool isShown);
};

} // namespace Zintu
