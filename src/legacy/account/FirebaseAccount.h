#pragma once

#include "platform/runtime/SceneComponent.h"
#include "platform/runtime/Singleton.h"

namespace Zintu::Legacy {

/// The account service behind the sign-up screen, which signs nobody up.
class FirebaseAccount : public Zintu::SceneComponent, public SingeltonBase<FirebaseAccount> {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SignUpWithGoogle() {}
};

} // namespace Zintu::Legacy
