#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// The sign-up step that asks for the full name. It stays until its owner hides it.
class NameUI : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(NameUIBase)
    SHOWN(QString, nameInput)

public:
    void Show(std::function<void(const QString&)> onAnswer);
    Q_INVOKABLE void Next();

signals:
    void back();

private:
    std::function<void(const QString&)> callback;
};

} // namespace Zintu
