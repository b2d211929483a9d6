/*
 * Creates users' documents and changes their fields. New users go through AddUser and UpdateUser,
 * while changes to single fields go through UpdateUserData, which needs the document to exist.
 * AddSkippedUser first asks CheckUserExist, and writes only when the server has said that there is
 * no such user.
 */
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "platform/runtime/Clock.h"

#include <QDebug>

namespace Zintu {

using namespace Requests;

// A failed read gives `Unknown`, never `Missing`, so a lost connection is not taken for a new
// user.
void FirestoreManager::CheckUserExist(const QString& userID, const std::function<void(Existence)>& callback)
{
    const auto deliver = [=](const MaybeDocument& user) {
        qInfo(user ? "UserExist" : "No User Found");
        Notify(callback, user ? Existence::Exists : Existence::Missing);
    };
    // A stale "missing" from the cache would have an account set up again.
    Get(Paths::User(userID), Source::ServerOnly,
        Either<MaybeDocument>(deliver, [=] { Notify(callback, Existence::Unknown); }));
}

// May answer from the cache, unlike CheckUserExist. A missing user reaches `callback` as an empty
// value.
void FirestoreManager::GetUserData(const QString& userID, Reply<MaybeDocument> callback, Notice onFailure)
{
    ReadDocument(Paths::User(userID), std::move(callback), std::move(onFailure));
}

// Fills in the user type only where the caller gave none.
void FirestoreManager::AddUser(const QString& userID, DocumentMap user, Outcome callback)
{
    if (!user.contains(Config::UserType_key))
        user.insert(Config::UserType_key, Config::UserType_User);
    UpdateUser(userID, user, std::move(callback));
}

void FirestoreManager::UpdateUser(const QString& userID, const DocumentMap& user, Outcome callback)
{
    UpdateDocument(user, Paths::User(userID), std::move(callback));
}

// Reports false without writing if the user exists, and also if that could not be found out.
void FirestoreManager::AddSkippedUser(const QString& userID, Outcome callback)
{
    CheckUserExist(userID, [userID, callback = std::move(callback)](Existence existence) {
        if (existence != Existence::Missing)
            return Notify(callback, false);
        // Merged, to keep what reached the document since the read, such as the push token.
        const DocumentMap guest{{Config::User_FirstName, ""},
                                {Config::User_LastName, ""},
                                {Config::LoginType, Config::Skip},
                                {Config::Platform, Config::GetPlatformString()},
                                {Config::FirstOpen, Clock::Current().Now()}};
        AddUser(userID, guest, callback);
    });
}

// Changes the named fields and keeps the others. It fails if there is no document, so a late call
// cannot bring back a deleted user as a fragment.
void FirestoreManager::UpdateUserData(const QString& userID, const DocumentMap& data, Outcome callback)
{
    Update(Paths::User(userID), data, Succeeded(std::move(callback)));
}

void FirestoreManager::AddUserImageLink(const QString& userID, const QString& fieldName, const QString& link,
                                        Outcome callback)
{
    UpdateUserData(userID, {{fieldName, link}}, std::move(callback));
}

// Acts on the user in `Config::UserID` at the time of the call. The field itself goes, rather than
// being set to an empty value.
void FirestoreManager::RemoveUserField(const QString& field, Outcome callback)
{
    UpdateUserData(Config::UserID, {{field, FieldValue::Delete()}}, std::move(callback));
}

void FirestoreManager::UpdateUserEmail(const QString& userID, const QString& email)
{
    UpdateUserData(userID, {{Config::Email, email}});
}

void FirestoreManager::UpdateUserDateOfBirth(const QString& userID, const QString& dob)
{
    UpdateUserData(userID, {{Config::DoB, dob}});
}

// The platform is written again each time, so it tells where the app was last opened.
void FirestoreManager::UpdateUserLastOpenAppTime(const QString& userID)
{
    UpdateUserData(userID,
                   {{Config::LastOpen, Clock::Current().Now()}, {Config::Platform, Config::GetPlatformString()}});
}

// Replaces any time already stored; the caller decides which opening is the first.
void FirestoreManager::UpdateUserFirstOpenAppTime(const QString& userID)
{
    UpdateUserData(userID, {{Config::FirstOpen, Clock::Current().Now()}});
}

// Holds one category, and a new one replaces it. The collection of the same name below the user is
// not touched.
void FirestoreManager::UpdateUserCategory(const QString& userID, const QString& categoryID)
{
    UpdateUserData(userID, {{Config::Categories, categoryID}});
}

// Counted on the server, so episodes finished on two devices both count, as does a repeated call.
void FirestoreManager::UpdateUserReadEpisodeCount(const QString& userID)
{
    UpdateUserData(userID, {{Config::EpisodesCount, FieldValue::Increment(1)}});
}

// CopyData takes this field out of a guest's document, so the mark does not pass to the account.
void FirestoreManager::UpdateUserBrazeStatus(const QString& userID)
{
    UpdateUserData(userID, {{Config::Braze, 1}});
}

} // namespace Zintu
