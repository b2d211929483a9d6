/*
 * Counts likes and views in two places: public counters on stories and episodes, and the user's
 * own copies below the user's document, at the same relative path. Public counters move by an
 * increment, while the user's like is a plain value that is overwritten. View counts per genre
 * serve as weights, which GetCategoryWeight reads back. The writes are independent, so none waits
 * for another.
 */
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"

namespace Zintu {

using namespace Requests;

namespace {

// The amount is added to the stored number on the server, so changes from several devices add up.
// A negative amount lowers it.
DocumentMap Raise(const QString& counter, int amount)
{
    return {{counter, FieldValue::Increment(amount)}};
}

QString UserCategory(const QString& userID, const QString& categoryID)
{
    return Paths::OfUser(userID, Paths::Child(Config::Categories, categoryID));
}

} // namespace

void FirestoreManager::UpdateStoryLikes(const QString& userID, const QString& storyID, int increment)
{
    // With 10 likes, an increment of 1 makes 11 and stores 1 for the user; taking it back with -1
    // makes 10 and stores -1, not 0.
    Update(Paths::Story(storyID), Raise(Config::Story_Likes, increment));
    SysncStoryLike(userID, storyID, increment);
}

void FirestoreManager::UpdateEpisodeLikes(const QString& userID, const QString& storyID, const QString& seasonID,
                                          const QString& episodeID, int increment)
{
    Update(Paths::Episode(storyID, seasonID, episodeID), Raise(Config::Story_Likes, increment));
    SysncEpisodeLike(userID, storyID, seasonID, episodeID, increment);
    // The story's counter also sums the likes of its episodes. The user's own value for the story
    // is left alone.
    Update(Paths::Story(storyID), Raise(Config::Story_Likes, increment));
}

void FirestoreManager::SysncStoryLike(const QString& userID, const QString& storyID, int value, Outcome callback)
{
    UpdateDocument({{Config::Story_Likes, value}}, Paths::OfUser(userID, Paths::Story(storyID)), std::move(callback));
}

void FirestoreManager::SysncEpisodeLike(const QString& userID, const QString& storyID, const QString& seasonID,
                                        const QString& episodeID, int value, Outcome callback)
{
    UpdateDocument({{Config::Story_Likes, value}}, Paths::OfUser(userID, Paths::Episode(storyID, seasonID, episodeID)),
                   std::move(callback));
}

void FirestoreManager::GetUserStoryLikeStatus(const QString& storyID, Reply<MaybeDocument> callback, Notice onFailure)
{
    ReadDocument(Paths::OfUser(Config::UserID, Paths::Story(storyID)), std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetUserEpisodeLikeStatus(const QString& storyID, const QString& seasonID,
                                                const QString& episodeID, Reply<MaybeDocument> callback,
                                                Notice onFailure)
{
    ReadDocument(Paths::OfUser(Config::UserID, Paths::Episode(storyID, seasonID, episodeID)), std::move(callback),
                 std::move(onFailure));
}

void FirestoreManager::UpdateViewsCount(const QString& storyID)
{
    Update(Paths::Story(storyID), Raise(Config::Story_Views, 1));
}

void FirestoreManager::UpdateCountStoryCoverPageView(const QString& userID, const QString& storyID, int increment)
{
    // Merge creates the document on the first view, and the counter then starts from 0.
    Merge(Paths::OfUser(userID, Paths::Story(storyID)), Raise(Config::Story_Views, increment));
}

void FirestoreManager::UpdateCategoryWeightFortStoryCoverView(const QString& userID, const QString& categoryID)
{
    // A cover view adds CoverPageWeight, not 1, to the field that GetCategoryWeight reads.
    Merge(UserCategory(userID, categoryID), Raise(Config::Story_Views, Config::CoverPageWeight));
}

void FirestoreManager::GetCategoryWeight(const QString& userID, const QString& categoryID, Reply<int> callback,
                                         Notice onFailure)
{
    auto deliver = [callback = std::move(callback), onFailure](const MaybeDocument& genre) {
        // A genre that has no weight yet for this user counts as 0; a weight that is there but
        // gives no integer is a failure.
        if (!genre || !genre->contains(Config::Story_Views))
            return Notify(callback, 0);
        if (const auto weight = Fields::Int(genre, Config::Story_Views))
            return Notify(callback, *weight);
        Notify(onFailure);
    };
    ReadFields(UserCategory(userID, categoryID), std::move(deliver), std::move(onFailure));
}

void FirestoreManager::GetUserCategoriesList(const QString& userID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList({Paths::OfUser(userID, Config::Categories)}, std::move(callback), std::move(onFailure));
}

} // namespace Zintu
