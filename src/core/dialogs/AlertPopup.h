#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// A dialog that asks for a confirmation, and lives until one of its buttons is pressed.
class AlertPopup : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertPopupBase)
    SHOWN(QString, titleText)
    SHOWN(QString, detailText)
    SHOWN(QString, okbtnText)
    SHOWN(QString, cancelBtnText)

public:
    /// `callback` receives 1 for the confirming button, else 0. Without a `cancelText` there is one button.
    void Show(const QString& title, const QString& message, const QString& okText, const QString& cancelText,
              std::function<void(int)> callback);

    Q_INVOKABLE void OnBtnClick(int index);

private:
    std::function<void(int)> clickCallback;
};

} // namespace Zintu
