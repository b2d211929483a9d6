/*
 * Tells Firebase Analytics and the engagement service who the user is, and writes sharing and
 * referral facts to user documents. Most writes go to the document of `Config::UserID` as it is at
 * the time of the call, so that id has to be set first. The engagement calls are skipped inside
 * the editor.
 */
#include "analytics/EventsManager.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <QDebug>

namespace Zintu {

namespace {

void AddToList(const QString& userID, const QString& field, const QString& element)
{
    // The union adds an element only if the list lacks it, so opening or sharing the same story
    // twice leaves one entry.
    FirestoreManager::UpdateUserData(userID, {{field, FieldValue::ArrayUnion({element})}});
}

} // namespace

void EventsManager::SetUsrID(const QString& id)
{
    Services::Current().analytics->SetUserId(id);
}

void EventsManager::changeUser(const QString& extID)
{
    qInfo().noquote() << "changeUser" + TextForm(AppState::IsLoggedIn);
    const Services& services = Services::Current();
    // An empty id is ignored, and the service keeps the user that it had.
    if (!services.device->IsEditor() && !extID.isEmpty())
        services.engagement->ChangeUser(extID);
}

void EventsManager::StartStoryProperity(const QString&, const QString& storyID, const QString&, const QString& genreID)
{
    const Services& services = Services::Current();
    // Both properties carry ids; the title and the genre's name are not sent.
    if (!services.device->IsEditor())
        services.engagement->LogCustomEvent("Story Start", {{"StoryTitle", storyID}, {"Genre", genreID}});
}

void EventsManager::AddingIntoStoryStarted(const QString&, const QString& storyID)
{
    FirestoreManager::UpdateStoryStart(Config::UserID, storyID);
}

void EventsManager::AddToSharedStories(const QString& storyID)
{
    AddToList(Config::UserID, "shared_stories", storyID);
}

void EventsManager::SettingRefferedBy(const QString& id)
{
    // A referral is written on both sides: this user's document names the referrer, and the
    // referrer's list gains this user.
    FirestoreManager::UpdateUserData(Config::UserID, {{"referred_by", id}});
    AddToList(id, "referrals", Config::UserID);
}

void EventsManager::SettingRefferedStory(const QString& id)
{
    FirestoreManager::UpdateUserData(Config::UserID, {{"referred_story", id}});
}

void EventsManager::SettingSharedStoryOpen(const QString& id)
{
    AddToList(Config::UserID, "shared_stories_open", id);
}

} // namespace Zintu
