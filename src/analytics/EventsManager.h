#pragma once

#include "analytics/EventVocabulary.h"

#include <QStringList>

namespace Zintu {

/// Reports what the user does to the analytics services. Most events are named after the story and carry one
/// parameter, named after the episode. Firebase events are dropped while offline.
class EventsManager : public EventVocabulary {
public:
    EventsManager() = delete;

    static QString ToStory(const QString& id) { return "s_" + id; }
    static QString ToEpisode(const QString& id) { return "e_" + id; }

    // Episodes.
    static void EpisodeStartEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                  const QString& chapterID);
    static void EpisodeResumeEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                   const QString& chapterID);
    /// Also counts the episode for the user, and reports the first nine by their number.
    static void EpisodeCompleteEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                     const QString& chapterID);
    static void HeartEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                           const QString& chapterID);
    static void ShareEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                           const QString& chapterID);
    static void EpisodeContinueFromEndScreenEvent(const QString& bookName, const QString& bookID,
                                                  const QString& chapterName, const QString& chapterID);
    /// `time` is in seconds.
    static void EpisodeSessionEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                    const QString& chapterID, double time);
    /// `taps` is the fraction of the episode that was read.
    static void EpisodeTapsEvent(const QString& bookName, const QString& bookID, const QString& chapterName,
                                 const QString& chapterID, double taps);

    // Stories and new users.
    static void ShareStoryEvent(const QString& bookID);
    static void ImpressionEvent(const QString& bookName, const QString& bookID);
    static void PageViewEvent(const QString& bookName, const QString& bookID);
    static void StartStoryProperity(const QString& storyTitle, const QString& storyID, const QString& genre,
                                    const QString& genreID);
    static void NUXRegisterEvent(bool organic, const QString& storyID, const QString& userID, const QString& regStatus);
    static void SubGenrePickEvent(bool organic, const QString& genreID, const QString& storyID);

    // Who the user is, for Firebase Analytics and for Braze.
    static void SetUsrID(const QString& id);
    static void changeUser(const QString& extID);

    // What is kept in the user's documents.
    static void AddingIntoStoryStarted(const QString& storyName, const QString& storyID);
    static void AddToSharedStories(const QString& storyID);
    static void SettingRefferedBy(const QString& id);
    static void SettingRefferedStory(const QString& id);
    static void SettingSharedStoryOpen(const QString& id);

    // Moments that the screens announce and that no service is told of.
    static void AccountEvent(const QString& /*loginStatus*/, const QString& /*loginType*/) {}
    static void NUXEpisodeEvent(bool /*organic*/, int /*count*/, const QString& /*storyID*/, const QString& /*userID*/,
                                const QString& /*status*/)
    {
    }
    static void NUXBounceEvent(bool /*organic*/, const QString& /*storyID*/, const QString& /*userID*/,
                               const QString& /*status*/)
    {
    }
    static void GenrePickEvent(bool /*organic*/, const QString& /*genreID*/) {}
    static void AdClickedSource(const QString& /*sourceName*/, const QString& /*storyID*/, const QString& /*userID*/) {}
    static void OnRegisterAppboyPushMessages() {}
    static void SettingUserFields(const QString& /*extID*/, const QString& /*firstName*/, const QString& /*lastName*/,
                                  const QString& /*email*/)
    {
    }
    static void SettingStoryArray(const QStringList& /*storyIDs*/) {}
    static void SettingGenreArray(const QStringList& /*genreIDs*/) {}
    static void SettingStoryPercentage(const QString& /*storyID*/, int /*percent*/) {}
    static void SettingMaxStoryPercentage(int /*percent*/) {}
    static void SettingTotalStartedStories(int /*count*/) {}
    static void SettingTotalCompletedStories(int /*count*/) {}
};

} // namespace Zintu
