#pragma once

#include "platform/runtime/SceneComponent.h"

namespace Zintu {

/// Makes a remembered account the current user, in a scene that starts without the account screen.
class RememberedUser : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

signals:
    /// The user's id and rights are in place, or it is a guest: stories can be shown.
    void known();

protected:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace Zintu
