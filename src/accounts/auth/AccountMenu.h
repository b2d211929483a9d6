#pragma once

#include "accounts/auth/NewUserSetup.h"
#include "platform/services/Auth.h"

namespace Zintu {

/// The account screen: sign up, log in, or skip and read as a guest. As a pop-up over the reader it changes no scene.
class AccountMenu : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountMenuBase)

public:
    enum Panel { StartingScreen, RegisterScreen, LoginScreen, ForgotPasswordScreen, NoPanel };
    Q_ENUM(Panel)

    SHOWN(bool, isPopup)
    SHOWN(QString, storyID) // What is being read under the pop-up.
    SHOWN(int, panel, StartingScreen)
    SHOWN(bool, loginWithGoogleBtn)
    SHOWN(bool, loginWithAppleBtn)
    SHOWN(bool, apploadingSreen)
    SHOWN(bool, waitingScreen)
    SHOWN(bool, loadingScreenForSkip)
    SHOWN(QString, registerEmailInput)
    SHOWN(QString, registerPasswordInput)
    SHOWN(QString, registerConfirmPasswordInput)
    SHOWN(QString, loginEmailInput)
    SHOWN(QString, loginPasswordInput)
    SHOWN(QString, forgotPasswordEmailIput)
    WIRED(Zintu::NewUserSetup, newUserSetup)

public:
    Q_INVOKABLE void SignUpWithEmailClick() { Show(RegisterScreen); }
    Q_INVOKABLE void LoginClick() { Show(LoginScreen); }
    Q_INVOKABLE void Back() { Show(StartingScreen); }
    Q_INVOKABLE void ForgotPasswordClick() { Show(ForgotPasswordScreen); }
    Q_INVOKABLE void BackFromForgotPassword() { Show(LoginScreen); }

    Q_INVOKABLE void SignUpCreateAccountWithEmailClick();
    Q_INVOKABLE void LoginToAccountClick();
    Q_INVOKABLE void LoginWithGoogle();
    Q_INVOKABLE void LoginWithApple();
    Q_INVOKABLE void SendPasswordEmail();
    Q_INVOKABLE void SkipClick();

    /// A device that was used before without an account goes on as its guest, which only the server can tell, and so
    /// is asked only `asksTheServer`. Hides `loadingScreen` when that is known.
    void CheckCategorySelectionForNewUser(QQuickItem* loadingScreen, bool asksTheServer);
    /// Leaves the login scene as the current user: for the target of a link if one waits, else for the menu.
    static void LoadMenusScene();
    /// Whether a sign-in is under way, so that who the user is has yet to be settled.
    bool IsSigningIn() const { return waitingScreen || panel == NoPanel; }

    bool isFirebaseInit = false; ///< Authentication has reported that nobody is signed in.

signals:
    /// `isFirebaseInit` has been set.
    void nobodySignedIn();
    /// A remembered account's new-user questions are asked again, here rather than in the menu.
    void setUpResumed();
    /// The pop-up has made an account the current user, whose document is now to be applied.
    void signedIn();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// A sign-in on its way. One without the fields for a user document sets up no account.
    struct Attempt {
        QString loginType;
        std::optional<DocumentMap> newUser;
        bool isJustMade = false; ///< The account was made by this attempt, and so has no document yet.
    };

    void OnFirebaseInit(const std::optional<AuthUser>& user);
    /// For an account whose new-user questions were left when the app last closed.
    void ResumeSetUp(const AuthUser& user, const QString& loginType);
    bool AcceptsForm(const QString& error);
    Answer<AuthUser> AwaitSignIn(const Attempt& attempt);
    void OnAuthenticated(const QString& userID, const Attempt& attempt);
    void AbandonSignIn();
    void OnUserLogin(const QString& loginType);
    void OnLogin(const QString& userID);
    /// Shows a panel that the reader asked for, and takes a screen reader into it.
    void Show(Panel shown);
    void ClosePopup(const QString& status);
    void ShowErrorMessage(const QString& text);

    bool autoLogin = true; ///< Until the user starts a sign-in here.
    QString m_registeredEmail;
    QMetaObject::Connection m_subscription;
};

} // namespace Zintu
