#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// The scene's one dialog, with up to two buttons.
class Popup : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(PopupBase)
    SHOWN(QString, titleLabel)
    SHOWN(QString, positiveLabel)
    SHOWN(QString, nagitiveLabel)

public:
    /// Receives 1 for the positive button, and 0 for the negative one.
    using CallBack = std::function<void(int)>;

    /// A button without a text is left out.
    void Show(const QString& title, const QString& OkText, const QString& canceltext = {}, CallBack callBack = {});

    Q_INVOKABLE void OnOk() { Close(1); }
    Q_INVOKABLE void OnCancel() { Close(0); }

private:
    void Close(int button);

    CallBack callingback;
};

} // namespace Zintu::Legacy
