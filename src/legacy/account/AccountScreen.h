#pragma once

#include "legacy/account/AccountManager.h"

namespace Zintu::Legacy {

/// The older account screen: a start panel, a login and a registration by e-mail, and a way to log out.
class AccountScreen : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountScreenBase)

public:
    enum Panel { StartScreen, LoginWithEmailScreen, RegisterWithEmailScreen, LogoutScreen };
    Q_ENUM(Panel)

    SHOWN(Zintu::Legacy::AccountScreen::Panel, panel)
    SHOWN(bool, connectWithAppleBtn)
    SHOWN(bool, connectWithGoogleBtn)
    SHOWN(bool, waitingscreen)
    SHOWN(QString, errorMessageLabel)
    SHOWN(QString, emailInputLogin)
    SHOWN(QString, passwordInputLogin)
    SHOWN(QString, emailInputRegister)
    SHOWN(QString, passwordInputRegister)
    SHOWN(QString, confirmPasswordInputRegister)

public:
    Q_INVOKABLE void BackPress();
    Q_INVOKABLE void OnLoginPressFromStartScreen() { Open(LoginWithEmailScreen); }
    Q_INVOKABLE void OnFreeSignUpPressFromStartScreen() { Open(RegisterWithEmailScreen); }
    Q_INVOKABLE void OnConnectWithApplePressFromStartScreen();
    Q_INVOKABLE void OnConnectWithGooglePressFromStartScreen();
    Q_INVOKABLE void OnLoginPressFromLoginWtihEmailScreen();
    Q_INVOKABLE void OnRegisterPressFromRegisterWithEmailScreen();
    Q_INVOKABLE void OnLogoutPress();
    Q_INVOKABLE void OnProfilePress();

protected:
    void OnEnable() override;

private:
    /// Shows a panel, with no error and with empty inputs.
    void Open(Panel next);
    /// Shows the error, or for none the waiting cover. True when the request may be made.
    bool Begin(const QString& error = {});
    AccountManager::CallBack OnSuccess();
};

} // namespace Zintu::Legacy
