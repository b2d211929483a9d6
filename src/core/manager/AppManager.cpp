/*
 * Runs the start-up work of a scene and serves its screens with dialogs, story percentages,
 * sharing and funnel events. `OnStart` raises the cover, which stays until `CheckForUpdate` is
 * called and finds no newer version. The bad-words list arrives later, by a delayed load. The
 * funnel methods are static and work on the state in `AppState`, so their counts carry over from
 * one scene to the next.
 */
#include "core/manager/AppManager.h"

#include "analytics/EventsManager.h"
#include "config/Config.h"
#include "core/dates/DatePicker.h"
#include "core/dialogs/AlertPopup.h"
#include "core/dialogs/AppUpdatePopop.h"
#include "core/storage/StorageManager.h"
#include "data/FirestoreManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dialogs.h"
#include "platform/services/Services.h"

#include <QRegularExpression>

namespace Zintu {

namespace {

constexpr double badWordsDelay = 7;
constexpr int funnelEpisodes = 3;

void ActivateFacebook()
{
    // Also the callback of `Initialize`, so it must check for itself whether the SDK came up.
    Facebook& facebook = *Services::Current().facebook;
    if (!facebook.IsInitialized()) {
        qWarning() << "Failed to Initialize the Facebook SDK";
        return;
    }
    facebook.ActivateApp();
    facebook.SetAdvertiserTrackingEnabled(true);
}

void StartFacebook()
{
    Facebook& facebook = *Services::Current().facebook;
    facebook.IsInitialized() ? ActivateFacebook() : facebook.Initialize(ActivateFacebook);
}

void ReportFunnelEpisode(const QString& status)
{
    // Episodes past the third are not reported, even while the user still counts as new.
    if (AppState::newuser && AppState::episodeCountForNewUser <= funnelEpisodes) {
        EventsManager::NUXEpisodeEvent(AppState::isOrganicUser, AppState::episodeCountForNewUser,
                                       AppState::currentStoryID, Config::UserID, status);
    }
}

void ReportFunnelBounce(const QString& status)
{
    EventsManager::NUXBounceEvent(AppState::isOrganicUser, AppState::currentStoryID, Config::UserID, status);
}

} // namespace

void AppManager::OnStart()
{
    if (deleteAll)
        Preferences::Current().DeleteAll();
    EventsManager::changeUser(Config::UserID);
    if (loadingScreen)
        loadingScreen->setVisible(true);
    // Until the list has arrived `BadWords` is empty, and `HasBadWord` finds nothing.
    Invoke("LoadModratorFile", badWordsDelay, [this] { LoadModratorFile(); });
    StartFacebook();
}

void AppManager::CheckForUpdate()
{
    const auto goOn = Tie([this] {
        if (loadingScreen)
            loadingScreen->setVisible(false);
    });
    // `goOn` is passed a second time as the call's other callback, so that the cover is lifted
    // there too. An outdated version leaves it up.
    FirestoreManager::CheckForUpdate(Tie([this, goOn](bool isOutdated) { isOutdated ? ShowUpdateAlert() : goOn(); }),
                                     goOn);
}

void AppManager::ShowUpdateAlert()
{
    QQuickItem* layer = Stage::Current().KeptLayer();
    // In the root context, since the scene's own ends with the scene.
    if (FindAll<AppUpdatePopop>(layer).isEmpty())
        InstantiateItem(updatePopup, layer, qmlEngine(this)->rootContext());
}

AlertPopup* AppManager::NewAlertPopup()
{
    return Instantiate<AlertPopup>(alertPopup, Stage::Current().SceneLayer());
}

DatePicker* AppManager::NewDatePicker()
{
    return Instantiate<DatePicker>(datePicker, Stage::Current().SceneLayer());
}

void AppManager::LoadModratorFile()
{
    StorageManager::Instance()->LoadFile(false, Config::BadWordsFile,
                                         Tie([this](const StorageManager::MaybeFile& file) {
                                             // Without a file the list stays as it was.
                                             if (file)
                                                 BadWords = QString::fromUtf8(*file).toLower();
                                         }));
}

bool AppManager::HasBadWord(const QString& comment) const
{
    constexpr auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    // The search runs the other way round: each piece of the comment is looked up in the list.
    // With "badger" in the list, the piece "badger" is found, but "badg" is not, because of the
    // word boundaries. Escaping makes a dot or a bracket in the comment stand for itself. Empty
    // pieces and single characters are skipped, as they would match too easily.
    return std::ranges::any_of(comment.split(' '), [&](const QString& piece) {
        return piece.size() > 1 &&
               BadWords.contains(QRegularExpression("\\b" + QRegularExpression::escape(piece) + "\\b", options));
    });
}

void AppManager::SetCategoryWeight(const QString& categoryID, int weight)
{
    categoriesWeight[categoryID] = weight;
    emit categoriesWeightChanged();
}

void AppManager::UpdateCategoryWeight(const QString& categoryID, int weight)
{
    // A category without a weight counts as 0, so the first update sets it.
    SetCategoryWeight(categoryID, categoriesWeight.value(categoryID) + weight);
}

int AppManager::GetMaxStoryProgress(const QString& storyID, int percent)
{
    storyiesProgress[storyID] = percent;
    // The entry just written keeps the hash from being empty, so there is always a maximum to
    // read. Noting 40 for one story while another stands at 70 returns 70.
    return *std::max_element(storyiesProgress.cbegin(), storyiesProgress.cend());
}

int AppManager::GetTotalStartedStories() const
{
    // At least 1, even when nothing has been started, so the result can serve as a divisor.
    return std::max(1, int(std::ranges::count_if(storyiesProgress, [](int percent) { return percent > 0; })));
}

int AppManager::GetTotalCompletedStories() const
{
    return int(std::ranges::count(storyiesProgress, 100));
}

void AppManager::StarEpisode()
{
    ReportFunnelEpisode(EventsManager::nux_start);
}

void AppManager::CompleteEpisode()
{
    ReportFunnelEpisode(EventsManager::nux_complete);
}

void AppManager::ContinueEpisode()
{
    if (!newuser)
        return;
    // Reported before the count goes up, so the event carries the number of the episode just
    // finished. At 3 the bounce follows as well; the count then becomes 4, and later episodes are
    // no longer reported.
    ReportFunnelEpisode(EventsManager::nux_continue);
    if (episodeCountForNewUser == funnelEpisodes)
        ReportFunnelBounce(EventsManager::nux_bounce_nextepisode);
    ++episodeCountForNewUser;
}

void AppManager::ContinueToNextStory()
{
    if (!newuser)
        return;
    ++episodeCountForNewUser;
    ReportFunnelBounce(EventsManager::nux_bounce_nextstory);
    // Ends the funnel: from here on both continue methods return at once, and episode reports
    // stop.
    newuser = false;
}

void AppManager::UpdateBrazeDataForSkippedUser()
{
    // The callback uses no instance, so it may run after the scene has gone. Push messages are
    // registered whatever the answer; the names are sent only if the document has both.
    FirestoreManager::GetUserData(Config::UserID, [](const MaybeDocument& user) {
        EventsManager::OnRegisterAppboyPushMessages();
        if (!user || !user->contains(Config::User_FirstName) || !user->contains(Config::User_LastName))
            return;
        EventsManager::SettingUserFields(Config::UserID, user->value(Config::User_FirstName).toString(),
                                         user->value(Config::User_LastName).toString(), "");
        EventsManager::changeUser(Config::UserID);
    });
}

void AppManager::ShareStory()
{
    emit shareLinkRequested(currentStoryID, {}, {});
}

void AppManager::ShareEpisode()
{
    emit shareLinkRequested(currentStoryID, currentSeasonID, currentEpisodeID);
}

void AppManager::ShareLink(QString link)
{
    // Line breaks and blanks would cut the link short in the shared text. It must come without a
    // query of its own, since one is appended with `?`.
    link.remove('\n').remove(' ');
    Services::Current().dialogs->Share("Zintu", "Read Now\n" + link + "?af_force_deeplink=true&af_dp=zintu://");
    qInfo() << "ShareEnd";
    // The events are sent as soon as `Share` returns, without asking whether the user went through
    // with it.
    EventsManager::ShareStoryEvent(currentStoryID);
    EventsManager::AddToSharedStories(currentStoryID);
}

} // namespace Zintu
