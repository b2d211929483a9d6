#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/services/Auth.h"

namespace Zintu::Legacy {

/// A developer's harness that signs the test account of the settings in and out, and logs what comes of it.
class SignInTest : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignInTestBase)
    SHOWN(QString, userID) // Empty while nobody is signed in.

public:
    Q_INVOKABLE void signinanom();
    /// Signs in as `login` does: the test account exists already.
    Q_INVOKABLE void signup();
    Q_INVOKABLE void login();
    Q_INVOKABLE void logout();

protected:
    void OnStart() override;

private:
    void AuthStateChanged();

    std::optional<AuthUser> user;
};

} // namespace Zintu::Legacy
