#pragma once

#include "platform/runtime/SceneComponent.h"

#include <QColor>

namespace Zintu {

/// Colours its parent, a text or a rectangle, for the reading theme each time it is shown.
class ThemeMode : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QColor, lightMode)
    SHOWN(QColor, darkMode)

protected:
    void OnEnable() override;
};

} // namespace Zintu
