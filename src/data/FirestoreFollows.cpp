/*
 * Adds to and removes from the lists of what users follow. Following a user touches two documents,
 * one after the other, through ChangeFollow; following a story touches the current user's document
 * alone. The lists change by union and removal rather than by being rewritten, so repeating a call
 * does no harm.
 */
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Paths.h"

namespace Zintu {

using namespace Requests;

namespace {

/// Changes my `following` and then, if that worked, the other user's `followers`.
void ChangeFollow(const QString& other, QVariant (*change)(const QVariantList&), Outcome callback)
{
    // Even a refused id is answered later, not from inside the call, as callers expect of these
    // callbacks.
    if (!IsValidId(other))
        return Later([callback = std::move(callback)] { Notify(callback, false); });

    // Kept in a local so that both writes use the same id, even if Config::UserID changes between
    // them.
    const QString me = Config::UserID;
    FirestoreManager::UpdateUserData(
        me, {{Config::Following, change({other})}},
        [other, change, me, callback = std::move(callback)](bool succeeded) {
            // False can also mean that the first write worked and the second did not; running the
            // same change again completes it.
            if (succeeded)
                FirestoreManager::UpdateUserData(other, {{Config::Followers, change({me})}}, callback);
            else
                Notify(callback, false);
        });
}

} // namespace

void FirestoreManager::FollowUser(const QString& userID, Outcome callback)
{
    ChangeFollow(userID, FieldValue::ArrayUnion, std::move(callback));
}

void FirestoreManager::UnfollowUser(const QString& userID, Outcome callback)
{
    ChangeFollow(userID, FieldValue::ArrayRemove, std::move(callback));
}

void FirestoreManager::FollowStory(const QString& storyID, Outcome callback)
{
    UpdateUserData(Config::UserID, {{Config::FollowingStories, FieldValue::ArrayUnion({storyID})}},
                   std::move(callback));
}

void FirestoreManager::UnfollowStory(const QString& storyID, Outcome callback)
{
    UpdateUserData(Config::UserID, {{Config::FollowingStories, FieldValue::ArrayRemove({storyID})}},
                   std::move(callback));
}

void FirestoreManager::isFollowingStory(const QString& storyID, Reply<bool> callback, Notice onFailure)
{
    auto deliver = [storyID, callback = std::move(callback)](const MaybeDocument& user) {
        const auto followed = Fields::StringList(user, Config::FollowingStories);
        Notify(callback, followed && followed->contains(storyID));
    };
    GetUserData(Config::UserID, std::move(deliver), std::move(onFailure));
}

void FirestoreManager::SubscribeToPath(const QString& userID, const QString& path)
{
    // The document is named after the user, so subscribing again renews the time instead of adding
    // a second entry.
    Merge(Paths::Child(path, userID), {{Config::SubscriberTime, Clock::Current().Now()}});
}

} // namespace Zintu
