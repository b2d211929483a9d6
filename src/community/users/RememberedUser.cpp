/*
 * Puts the account's id in place in `OnCreate`, because the restore in `OnStart` reads the
 * document of `Config::UserID`, and then emits `known`.
 */
#include "community/users/RememberedUser.h"

#include "community/users/UserState.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "platform/services/Auth.h"
#include "platform/services/Services.h"

namespace Zintu {

void RememberedUser::OnCreate()
{
    if (const auto user = Services::Current().auth->CurrentUser()) {
        Config::UserID = user->uid;
        AppState::IsLoggedIn = true;
    }
}

void RememberedUser::OnStart()
{
    UserState::Restore(Tie([this] { emit known(); }));
}

} // namespace Zintu
