/*
 * Records how far a user has read, and reads those records back, below the user's own document.
 * Saving an episode raises the episode's place and its story's total in one request, and stamps
 * the season once that has been answered. UpdateStoryProgress and UpdateStoryStart add to the same
 * total directly, so a gain must go through one way or the other, not both.
 */
#include "config/Config.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "platform/runtime/Clock.h"

#include <cmath>

namespace Zintu {

using namespace Requests;

namespace {

// The server does the adding, so gains sent from two devices sum up instead of overwriting each
// other. Merging creates the story's document if there is none yet.
void AddToStory(const QString& userID, const QString& storyID, const QVariant& gain, Outcome callback)
{
    Merge(Paths::OfUser(userID, Paths::Story(storyID)),
          {{Config::Progress, FieldValue::Increment(gain)}, {Config::Timestamp, Clock::Current().Now()}},
          Succeeded(std::move(callback)));
}

// Without `onFailure`, a failed read arrives as an empty list. A caller that must tell "none" from
// "not known" has to pass it.
void ReadListOrNone(const Query& query, Reply<DocumentList> callback, Notice onFailure)
{
    // Copies `callback` before the call below moves it away.
    if (!onFailure)
        onFailure = [callback] { Notify(callback, DocumentList()); };
    ReadList(query, std::move(callback), std::move(onFailure));
}

} // namespace

// As a double, 0.025 * 100 is exactly 2.5, which rounds to the even 2 and gives 0.02. As a float
// it is slightly above 0.025, so the result is 0.03.
double FirestoreManager::RoundProgress(double progress)
{
    // Every client rounds the single-precision value, which decides near-halves such as 1/40.
    return std::nearbyint(double(float(progress)) * 100) / 100;
}

void FirestoreManager::UpdateEpisodeProgress(const QString& userID, const QString& storyID, const QString& seasonID,
                                             const QString& episodeID, int index, double progress, Outcome onSaved)
{
    // The season is stamped even if the save failed, and only after the caller has been told.
    auto saved = [userID, storyID, seasonID, onSaved = std::move(onSaved)](bool succeeded) {
        Notify(onSaved, succeeded);
        SetTimeStempForStoryAndSeason(userID, storyID, seasonID);
    };
    // Writes may arrive late and in any order, from several devices: the server keeps the furthest place, and the
    // story gains what the episode gained there, in the same step.
    const DocumentMap place{{Config::Progress, FieldValue::Maximum(RoundProgress(progress))},
                            {Config::Index, FieldValue::Maximum(index)}};
    // With 0.4 stored, a save of 0.65 adds 0.25 to the story; a late save of 0.3 then changes
    // neither the episode's progress nor the total.
    const DocumentMap storyGain{{Config::Progress, FieldValue::GainOf(Config::Progress)},
                                {Config::Timestamp, Clock::Current().Now()}};
    MergeAndTally(Paths::OfUser(userID, Paths::Episode(storyID, seasonID, episodeID)), place,
                  Paths::OfUser(userID, Paths::Story(storyID)), storyGain, Succeeded(std::move(saved)));
}

// Stamps the season alone, as the story's timestamp travels with its gain. GetUserSeasons orders
// by this field, so a season without it is not listed.
void FirestoreManager::SetTimeStempForStoryAndSeason(const QString& userID, const QString& storyID,
                                                     const QString& seasonID)
{
    Merge(Paths::OfUser(userID, Paths::Season(storyID, seasonID)), {{Config::Timestamp, Clock::Current().Now()}});
}

// `gain` is what to add, not the new total: 0.25 on a story at 1.5 makes 1.75. A repeated call
// counts again.
void FirestoreManager::UpdateStoryProgress(const QString& userID, const QString& storyID, double gain, Outcome callback)
{
    AddToStory(userID, storyID, RoundProgress(gain), std::move(callback));
}

// Adding 0 gives a new story a total of 0 and leaves an existing total alone, so a second start
// only renews the timestamp.
void FirestoreManager::UpdateStoryStart(const QString& userID, const QString& storyID)
{
    AddToStory(userID, storyID, 0, {});
}

// `data` may come straight from a read: CopyUserDocument drops the id entry that reads add.
void FirestoreManager::UpdateStoryDocument(const QString& userID, const QString& storyID, const DocumentMap& data)
{
    CopyUserDocument(userID, Paths::Story(storyID), data);
}

// An episode never saved reaches `callback` as an empty value; it is not a failure.
void FirestoreManager::GetEpisodeProgress(const QString& userID, const QString& storyID, const QString& seasonID,
                                          const QString& episodeID, Reply<MaybeDocument> callback, Notice onFailure)
{
    auto deliver = [storyID, seasonID, callback = std::move(callback)](MaybeDocument episode) {
        if (episode)
            episode->insert({{Config::Stories_Ref, storyID}, {Config::Seasons_Ref, seasonID}});
        Notify(callback, episode);
    };
    ReadDocument(Paths::OfUser(userID, Paths::Episode(storyID, seasonID, episodeID)), std::move(deliver),
                 std::move(onFailure));
}

// Leaves out stories that have no timestamp, because the query orders by it.
void FirestoreManager::GetUserStories(const QString& userID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList(NewestFirst(Paths::OfUser(userID, Config::Stories_Ref)), std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetUserStoriesWithoutOrder(const QString& userID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList({Paths::OfUser(userID, Config::Stories_Ref)}, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetUserSeasons(const QString& userID, const QString& storyID, Reply<DocumentList> callback,
                                      Notice onFailure)
{
    const QString seasons = Paths::Below(Paths::Story(storyID), Config::Seasons_Ref);
    ReadListOrNone(NewestFirst(Paths::OfUser(userID, seasons)), std::move(callback), std::move(onFailure));
}

// Unordered, because an episode save writes only progress and index: ordering by timestamp would
// leave those episodes out.
void FirestoreManager::GetUserEpisodes(const QString& userID, const QString& storyID, const QString& seasonID,
                                       Reply<DocumentList> callback, Notice onFailure)
{
    const QString episodes = Paths::Below(Paths::Season(storyID, seasonID), Config::Episodes_Ref);
    ReadListOrNone({Paths::OfUser(userID, episodes)}, std::move(callback), std::move(onFailure));
}

} // namespace Zintu
