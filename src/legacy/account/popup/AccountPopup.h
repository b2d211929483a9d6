#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"

namespace Zintu::Legacy {

/// An account pop-up that was never finished: it moves between its panels, and signs nobody in.
class AccountPopup : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountPopupBase)

public:
    enum Panel { Welcome, SignUp, Login, Forgetpassword };
    Q_ENUM(Panel)

    SHOWN(Zintu::Legacy::AccountPopup::Panel, panel)
    SHOWN(bool, googleBtn)
    SHOWN(bool, appleBtn)

public:
    /// `callback` hears whether the user signed in, and the pop-up is then destroyed.
    void Show(Outcome callback);

    Q_INVOKABLE void Close() { Finish(false); }
    Q_INVOKABLE void OnLoginSuccess() { Finish(true); }

private:
    void Finish(bool isSignedIn);

    Outcome loginCallback;
};

} // namespace Zintu::Legacy
