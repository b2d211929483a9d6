#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// One tab of a tab bar. Its `objectName` is its name, which the bar copies to its label.
class Tab : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabBase)
    SHOWN(QString, label)
    SHOWN(bool, isSelected)

signals:
    void clicked();
};

} // namespace Zintu
