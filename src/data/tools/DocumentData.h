#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A developer's tool that prints one document.
class DocumentData : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(QString, path)
    SHOWN(QString, resultText)

public:
    Q_INVOKABLE void OnCheck();
};

} // namespace Zintu
