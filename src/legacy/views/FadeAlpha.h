#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// Fades its children in each time it is shown, and from there to any opacity.
class FadeAlpha : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void DisableIt() { setVisibility(0); }
    Q_INVOKABLE void setVisibility(qreal alpha);

protected:
    void OnEnable() override;
    void OnFrame(double seconds) override;

private:
    qreal m_target = 1;
    double m_elapsed = 0;
};

} // namespace Zintu::Legacy
