/*
 * Turns attribution reports and pushed stories into one parked target in `AppState` plus a queue
 * of notices, and releases both once a scene can open them. `FollowLink` parks, queues and tries
 * `OfferLink`, which is tried again after each change of scene name. In the login scene
 * `OfferLink` only signals, and the listener has to call `OpenParkedLink`; elsewhere it makes that
 * call itself. Notices are handed over before the target is opened, and a handover empties the
 * queue.
 */
#include "accounts/messaging/AppsFlyerObjectScript.h"

#include "accounts/messaging/AppsFlyerShare.h"
#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "core/links/DeepLinkStory.h"
#include "core/loading/SceneLoadingMenu.h"
#include "core/manager/AppManager.h"
#include "data/FirestoreManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Auth.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

bool IsAttributedFirstLaunch(const QVariantMap& data)
{
    // The flag may come as a bool or as text. A bool variant turns into "true", and a missing key
    // into an empty string, which counts as no first launch.
    const QString isFirstLaunch = data.value("is_first_launch").toString();
    return data.value("af_status") == "Non-organic" && (isFirstLaunch == "True" || isFirstLaunch == "true");
}

void JoinFunnelFromLink()
{
    AppState::newuser = true;
    AppState::isOrganicUser = false;
}

void ReportSource(const QVariant& source, const QString& storyID)
{
    // A key that the report lacks gives an invalid variant, and then no source is reported.
    if (source.isValid())
        EventsManager::AdClickedSource(source.toString(), storyID, Config::UserID);
}

} // namespace

void AppsFlyerObjectScript::InitAppFlyer(const QString& usrid)
{
    Services::Current().attribution->SetCustomerUserId(usrid);
}

void AppsFlyerObjectScript::OnStart()
{
    const Services& services = Services::Current();
    AttributionSetup setup{services.settings.attributionDevKey, services.settings.inviteTemplateId, isDebug};
    if (!services.device->IsEditor())
        setup.additionalData.insert("brazeCustomerId", services.engagement->InstallTrackingId());
    if (getConversionData)
        Listen();
    // Comes after `Listen`, because a report emitted before its signal is connected would be lost.
    services.attribution->Start(setup);

    // A link that came while a scene was being left is for the next one.
    m_sceneWatch = Stage::Current().sceneName.addNotifier([this] { Later(Tie([this] { OfferLink(); })); });
}

void AppsFlyerObjectScript::Listen()
{
    const Attribution* attribution = Services::Current().attribution.get();
    connect(attribution, &Attribution::conversionDataReceived, this, &AppsFlyerObjectScript::OnConversionData);
    connect(attribution, &Attribution::appOpenAttributed, this, &AppsFlyerObjectScript::OnAppOpenAttribution);
    connect(attribution, &Attribution::conversionDataFailed, this, [this](const QString& error) {
        qWarning().noquote() << "didReceiveConversionDataWithError" << error;
        emit conversionDataFailed();
    });
    connect(attribution, &Attribution::appOpenAttributionFailed, this,
            [](const QString& error) { qWarning().noquote() << "onAppOpenAttributionFailure" << error; });
}

void AppsFlyerObjectScript::OnConversionData(const QVariantMap& data)
{
    qInfo() << "didReceiveConversionData";
    if (IsAttributedFirstLaunch(data)) {
        ++AppState::isLoaded;
        if (const LinkTarget target = LinkTarget::FromParameters(data); !target.storyID.isEmpty()) {
            JoinFunnelFromLink();
            // The notice holds copies of the report and the target, since it may run in a later
            // scene, long after this handler has returned.
            FollowLink(target, [data, target] {
                ReportSource(data.value("media_source"), target.storyID);
                if (data.contains(AppsFlyerShare::sharedByKey))
                    EventsManager::SettingRefferedBy(data.value(AppsFlyerShare::sharedByKey).toString());
                EventsManager::SettingRefferedStory(target.storyID);
            });
        }
    }
    // Emitted for the first report only, whether or not it held a link. It has to follow
    // `FollowLink`: `AppStart::Route` listens, and would begin the guest check if the target were
    // not parked yet. The flag is already true when the signal goes out, as `Route` reads it.
    if (!std::exchange(isConversionDataloaded, true))
        emit conversionDataLoaded();
}

void AppsFlyerObjectScript::OnAppOpenAttribution(const QVariantMap& data)
{
    qInfo() << "onAppOpenAttribution";
    ++AppState::isLoaded;
    const bool isInvite = data.contains(AppsFlyerShare::storyKey);
    if (!isInvite && !(data.contains("host") && data.contains("path")))
        return;
    // Ids read by their place in a path of another form would open some other episode, or none.
    if (!isInvite && !IsOwnLink(data["host"].toString(), data["path"].toString()))
        return Alert("Error", "This link cannot be opened");

    // Taken when the link arrives and copied into the notice, so a sign-in before the notice runs
    // does not change which source is reported.
    const bool isGuest = !Services::Current().auth->CurrentUser();
    if (isGuest)
        JoinFunnelFromLink();
    const LinkTarget target =
        isInvite ? LinkTarget::FromParameters(data) : LinkTarget::FromPath(data["path"].toString());
    FollowLink(target, [=] {
        if (isInvite || isGuest)
            ReportSource(data.value(isInvite ? "media_source" : "host"), target.storyID);
        if (!target.storyID.isEmpty())
            EventsManager::SettingSharedStoryOpen(target.storyID);
    });
}

// A second link that comes before the first is opened replaces its target but not its notice:
// after links A and B, `AppState` holds B and both notices wait. An empty `record` is queued as
// well, because `OfferLink` takes an empty queue to mean that no link waits.
void AppsFlyerObjectScript::FollowLink(const LinkTarget& target, Notice record)
{
    AppState::storyID = target.storyID;
    AppState::seasonID = target.seasonID;
    AppState::episodeID = target.episodeID;
    AppState::isAppOpenByAppflyer = true;
    m_records.append(std::move(record));
    OfferLink();
}

void AppsFlyerObjectScript::OfferLink()
{
    if (m_records.isEmpty())
        return;
    if (Stage::Current().sceneName == Config::Login_Scene)
        emit linkParked();
    else
        OpenParkedLink();
}

void AppsFlyerObjectScript::OpenParkedLink()
{
    const SceneLoadingMenu* loader = SceneLoadingMenu::Current();
    // Nothing has been taken from the queue at this point, so the next change of scene name tries
    // again.
    if (!loader || loader->isVisible())
        return;
    RecordLinks();
    // The home screen's opener may have taken the target by itself.
    if (DeepLinkStory* opener = DeepLinkStory::Current(); opener && AppState::isAppOpenByAppflyer)
        opener->OpenParkedTarget();
}

void AppsFlyerObjectScript::RecordLinks()
{
    if (m_records.isEmpty())
        return;
    // The queue is emptied before the document is asked for. A second call cannot run the same
    // notices again, and a link that arrives in the meantime starts a new queue.
    const auto record = [records = std::exchange(m_records, {})](bool isNewGuest) {
        for (const Notice& each : records)
            Notify(each);
        if (isNewGuest)
            AppManager::UpdateBrazeDataForSkippedUser();
    };
    // Without a document of their own, nothing that a guest now reads would pass to an account.
    if (AppState::IsLoggedIn)
        record(false);
    else
        FirestoreManager::AddSkippedUser(Config::UserID, record);
}

} // namespace Zintu
