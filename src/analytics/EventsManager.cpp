/*
 * Shapes reading and browsing events and sends them to Firebase Analytics, mostly through
 * `SendForEpisode` and always through `Send`, which drops them while the last probe says offline.
 * Completing an episode does more: it reads the user's document, reports the episode by its
 * number, and then has the stored count updated. Only the first and third episodes also go to the
 * attribution service. Names of books and chapters appear in log lines alone, while the events
 * carry ids.
 */
#include "analytics/EventsManager.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <QDebug>

#include <algorithm>

namespace Zintu {

namespace {

// The prefix counts towards this limit: "episode_" takes 8 characters and leaves 32 for the name.
constexpr int LongestLabel = 40;
constexpr int SessionStep = 10;

void Send(const QString& event, const QString& parameter, const QVariant& value)
{
    if (IsOnlineByLastProbe())
        Services::Current().analytics->LogEvent(event, {{parameter, value}});
}

void SendForEpisode(const QString& storyID, const QString& episodeID, const QVariant& value)
{
    Send(EventsManager::ToStory(storyID), EventsManager::ToEpisode(episodeID), value);
}

void SendAndLog(const QString& event, const QString& parameter, const QString& value)
{
    // Logged before the online test in `Send`, so the line appears even when the event is dropped.
    qInfo().noquote() << event << "," << parameter << "," << value;
    Send(event, parameter, value);
}

QString Label(const QString& prefix, const QString& name)
{
    // Spaces and hyphens become underscores before the cleaning, so "Sci-Fi Tales" goes into it as
    // "sci_fi_tales".
    QString clean = Config::CleanString(name.toLower().replace(' ', '_').replace('-', '_'));
    if (clean.startsWith('_'))
        clean.remove(0, 1);
    // At most one underscore is taken from each end. The size test keeps a name that is down to a
    // single underscore from becoming empty here.
    if (clean.size() > 1 && clean.endsWith('_'))
        clean.chop(1);
    return (prefix + clean).left(LongestLabel);
}

void LogOpening(const char* event, const QString& bookName, const QString& chapterName)
{
    if (IsOnlineByLastProbe())
        qInfo().noquote() << event << Label("book_", bookName) << "," << Label("episode_", chapterName);
}

/// Reports the episode that the user completed after `earlier` others.
void ReportNthEpisode(int earlier, const QString& userID, const QString& storyID, const QString& episodeID)
{
    static const QStringList ordinals{"first", "second",  "third",  "fourth", "fifth",
                                      "sixth", "seventh", "eighth", "ninth"};
    // `earlier` is an index from 0 to 8. With 0 the episode is the "first", with 8 the "ninth";
    // from 9 on nothing is reported.
    if (earlier < 0 || earlier >= ordinals.size())
        return;
    // Indexes 0 and 2 stand for the first and the third episode, sent as "first_episode" and
    // "third_episode". The analytics event below has another name, such as
    // "first_episode_complete".
    if (earlier == 0 || earlier == 2) {
        const QString event = ordinals[earlier] + "_episode";
        qInfo().noquote() << "AppsFlyerEvent:" << event;
        Services::Current().attribution->SendEvent(
            event, {{EventsManager::id_key, userID}, {"story_id", storyID}, {"episode_id", episodeID}});
    }
    Send(ordinals[earlier] + "_episode_complete", EventsManager::ToStory(storyID), EventsManager::ToEpisode(episodeID));
}

} // namespace

void EventsManager::EpisodeStartEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                      const QString& chapterID)
{
    LogOpening("EpisodeStartEvent:", bookName, chapterName);
    SendForEpisode(bookID, chapterID, start);
}

void EventsManager::EpisodeResumeEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                       const QString& chapterID)
{
    LogOpening("EpisodeResumeEvent:", bookName, chapterName);
    SendForEpisode(bookID, chapterID, resume);
}

void EventsManager::EpisodeCompleteEvent(const QString&, const QString& bookID, const QString&,
                                         const QString& chapterID)
{
    // Leaves before the count is touched, so an episode finished offline does not move the user on
    // to the next ordinal.
    if (!IsOnlineByLastProbe())
        return;
    SendForEpisode(bookID, chapterID, complete);
    // The id is copied because the answer may come after a change of user; the report and the
    // count then still belong to whoever finished the episode.
    FirestoreManager::GetUserData(Config::UserID, [=, userID = Config::UserID](const MaybeDocument& user) {
        if (!user)
            return;
        // The count is read before it is updated, so it tells how many episodes came earlier. A
        // document without the field counts as 0, which makes this the first.
        ReportNthEpisode(Fields::Int(user, Config::EpisodesCount).value_or(0), userID, bookID, chapterID);
        FirestoreManager::UpdateUserReadEpisodeCount(userID);
    });
}

void EventsManager::HeartEvent(const QString&, const QString& bookID, const QString&, const QString& chapterID)
{
    SendForEpisode(bookID, chapterID, "heart");
}

void EventsManager::ShareEvent(const QString&, const QString& bookID, const QString&, const QString& chapterID)
{
    SendForEpisode(bookID, chapterID, share);
}

void EventsManager::EpisodeContinueFromEndScreenEvent(const QString&, const QString& bookID, const QString&,
                                                      const QString& chapterID)
{
    SendForEpisode(bookID, chapterID, "continue");
}

void EventsManager::EpisodeSessionEvent(const QString&, const QString& bookID, const QString&, const QString& chapterID,
                                        double time)
{
    // To the nearest step, halves down, and never less than one step.
    const int rounded = (int(time) + SessionStep / 2 - 1) / SessionStep * SessionStep;
    // For example, 15 seconds give (15 + 4) / 10 = 1 step, so 10, while 16 give 2 steps, so 20.
    // With 3 seconds the division yields 0, and the lower limit raises that to 10.
    SendForEpisode(bookID, chapterID, std::max(rounded, SessionStep));
}

void EventsManager::EpisodeTapsEvent(const QString&, const QString& bookID, const QString&, const QString& chapterID,
                                     double taps)
{
    // Keeps the fraction within its range: 1.2 is sent as 1.0.
    SendForEpisode(bookID, chapterID, qBound(0.0, taps, 1.0));
}

void EventsManager::ShareStoryEvent(const QString& bookID)
{
    Send(ToStory(bookID), share, share);
}

void EventsManager::ImpressionEvent(const QString&, const QString& bookID)
{
    Send(ToStory(bookID), browser_impression, 1);
}

void EventsManager::PageViewEvent(const QString&, const QString& bookID)
{
    Send(ToStory(bookID), detail_page_view, 1);
}

void EventsManager::NUXRegisterEvent(bool, const QString& storyID, const QString&, const QString& regStatus)
{
    // The status is part of the event name, and the value is the id of the device, not that of the
    // user.
    SendAndLog("registration_" + regStatus, ToStory(storyID), Services::Current().device->UniqueId());
}

void EventsManager::SubGenrePickEvent(bool, const QString& genreID, const QString& storyID)
{
    // Here the genre names the parameter and the story is the value, unlike the episode events,
    // where the story names the event.
    SendAndLog("sub_genre_picker", "g_" + genreID, ToStory(storyID));
}

} // namespace Zintu
