/*
 * Copies the current user's document into the statics of `Config` and `AppState`. `Adopt` does the
 * copying; `Apply` adds the writes to the store, and `Restore` fetches the document before it
 * adopts it. `Config::UserID` has to be set first, since the fetch and the writes go to that id.
 */
#include "community/users/UserState.h"

#include "accounts/messaging/FirebaseMessaging.h"
#include "community/users/UserDocument.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Auth.h"
#include "platform/services/Services.h"

namespace Zintu::UserState {

namespace {

// Writes a field only when the document lacks its key, so a complete document causes no write
// here.
void FillMissingFields(const DocumentMap& user)
{
    // `IsSignedIn` has to come first: it makes sure that `CurrentUser()` holds a user before the
    // next line dereferences it.
    if (AppState::IsSignedIn() && !user.contains(Config::Email)) {
        if (const QString email = Services::Current().auth->CurrentUser()->email; !email.isEmpty())
            FirestoreManager::UpdateUserEmail(Config::UserID, email);
    }
    if (!user.contains(Config::FirstOpen))
        FirestoreManager::UpdateUserFirstOpenAppTime(Config::UserID);

    const auto birth = BirthTime(Fields::TextOrEmpty(user, Config::DoB));
    if (!user.contains(Config::DoB_Time) && birth)
        FirestoreManager::UpdateUser(Config::UserID, {{Config::DoB_Time, *birth}});
}

} // namespace

std::optional<QDateTime> BirthTime(const QString& dob)
{
    // Midnight in local time, kept as UTC: at UTC+2, "5-3-1999" becomes 4 March 1999, 22:00. Text
    // that names no day stays invalid through both conversions.
    const QDateTime birth = Config::ParseDob(dob).startOfDay().toUTC();
    if (!birth.isValid() || birth > Clock::Current().Now())
        return std::nullopt;
    return birth;
}

void Adopt(const DocumentMap& user)
{
    Config::UserName = UserDocument::FullName(user);
    Config::profileImageLink = UserDocument::PicturePath(user, Config::ProfileImage);
    // Without the field the current type stays, and the same goes for the stories below. Name,
    // picture and age are overwritten in any case.
    if (const auto type = Fields::Text(user, Config::UserType_key))
        Config::SetUserType(*type);
    if (const auto stories = Fields::StringList(user, Config::CreatorStories))
        AppState::mystories = *stories;
    AppState::age = Config::GetAgeFromDob(Fields::TextOrEmpty(user, Config::DoB));
}

void Apply(const DocumentMap& user)
{
    Adopt(user);
    FillMissingFields(user);
    FirebaseMessaging::UpdateToken();
    if (const QString genre = Fields::TextOrEmpty(user, Config::Categories); !genre.isEmpty())
        FirestoreManager::SubscribeToPath(Config::UserID, Paths::Below(Paths::Category(genre), Config::Subscribers));
}

void Restore(const Notice& onDone)
{
    if (!AppState::IsSignedIn())
        return onDone();

    const auto onUser = [onDone](const MaybeDocument& user) {
        // Someone else may have signed in since.
        if (user && Fields::Id(user) == Config::UserID)
            Adopt(*user);
        onDone();
    };
    FirestoreManager::GetUserData(Config::UserID, onUser, onDone);
}

} // namespace Zintu::UserState
