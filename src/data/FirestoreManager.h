#pragma once

#include "data/Callbacks.h"
#include "platform/services/DocumentStore.h"

namespace Zintu {

/// The one gateway to the documents.
///
/// Callbacks come later, on the main thread, in any order, and also after their screen has gone. A read that fails
/// calls `onFailure` in place of `callback`. Documents carry their id under "id" unless a comment says otherwise.
class FirestoreManager {
public:
    FirestoreManager() = delete;

    // Any path. Build it with `Paths`.
    static void GetDocument(const QString& path, Reply<MaybeDocument> callback, Notice onFailure = {});
    /// In `index` order.
    static void GetDocumentsList(const QString& path, Reply<DocumentList> callback, Notice onFailure = {});
    static void GetDocumentsListTemp(const QString& path, Reply<DocumentList> callback, Notice onFailure = {});
    static void AddDocument(const DocumentMap& values, const QString& collectionPath, Reply<QString> callback = {},
                            Notice onFailure = {});
    /// Changes the named fields, and creates the document when it is missing.
    static void UpdateDocument(const DocumentMap& values, const QString& path, Outcome callback = {});
    static void DeleteDocument(const QString& path, Outcome callback = {});

    // The catalogue.
    /// Whether a newer version of the app is published.
    static void CheckForUpdate(Reply<bool> callback, Notice onFailure = {});
    static void GetCategoriesList(Reply<DocumentList> callback, Notice onFailure = {});
    /// Without "id"; empty for a missing genre.
    static void GetCategory(const QString& categoryID, Reply<DocumentMap> callback, Notice onFailure = {});
    static void GetCategoryName(const QString& categoryID, Reply<QString> callback, Notice onFailure = {});
    static void GetHomeScreenStories(Reply<DocumentList> callback, Notice onFailure = {});
    static void GetLibraryStories(Reply<DocumentList> callback, Notice onFailure = {});
    /// Without "id".
    static void GetStoriesList(const QString& screenName, const QString& listName, Reply<MaybeDocument> callback,
                               Notice onFailure = {});
    static void GetCreatorStories(const QString& userID, Reply<DocumentList> callback, Notice onFailure = {});
    /// A missing story is a failure.
    static void GetStoryData(const QString& storyID, Reply<DocumentMap> callback, Notice onFailure = {});
    static void GetSeasonsOfStory(const QString& storyID, Reply<DocumentList> callback, Notice onFailure = {});
    static void GetEpisodesOfSeason(const QString& storyID, const QString& seasonID, Reply<DocumentList> callback,
                                    Notice onFailure = {});
    /// Without "id".
    static void GetEpisodeDetail(const QString& storyID, const QString& seasonID, const QString& episodeID,
                                 Reply<MaybeDocument> callback, Notice onFailure = {});

    // Reading progress. Readers save through `ProgressSaver`.
    /// A fraction as it is stored: to two decimals, halves to even.
    static double RoundProgress(double progress);
    /// Never lowers what is stored, and adds to the story's progress what the episode gained, in the same step.
    static void UpdateEpisodeProgress(const QString& userID, const QString& storyID, const QString& seasonID,
                                      const QString& episodeID, int index, double progress, Outcome onSaved = {});
    static void SetTimeStempForStoryAndSeason(const QString& userID, const QString& storyID, const QString& seasonID);
    static void UpdateStoryProgress(const QString& userID, const QString& storyID, double gain, Outcome callback = {});
    /// Puts the story at the head of the user's reading list.
    static void UpdateStoryStart(const QString& userID, const QString& storyID);
    static void UpdateStoryDocument(const QString& userID, const QString& storyID, const DocumentMap& data);
    /// With the story's id under "stories" and the season's under "seasons".
    static void GetEpisodeProgress(const QString& userID, const QString& storyID, const QString& seasonID,
                                   const QString& episodeID, Reply<MaybeDocument> callback, Notice onFailure = {});
    /// The reading list, last read first.
    static void GetUserStories(const QString& userID, Reply<DocumentList> callback, Notice onFailure = {});
    static void GetUserStoriesWithoutOrder(const QString& userID, Reply<DocumentList> callback, Notice onFailure = {});
    /// These two answer a failure with an empty list, unless `onFailure` is given.
    static void GetUserSeasons(const QString& userID, const QString& storyID, Reply<DocumentList> callback,
                               Notice onFailure = {});
    static void GetUserEpisodes(const QString& userID, const QString& storyID, const QString& seasonID,
                                Reply<DocumentList> callback, Notice onFailure = {});

    // Likes, views and genre weights. `increment` is 1 for a like and -1 for taking it back.
    static void UpdateStoryLikes(const QString& userID, const QString& storyID, int increment);
    static void UpdateEpisodeLikes(const QString& userID, const QString& storyID, const QString& seasonID,
                                   const QString& episodeID, int increment);
    /// These two write the user's own value, and leave the public counters.
    static void SysncStoryLike(const QString& userID, const QString& storyID, int value, Outcome callback = {});
    static void SysncEpisodeLike(const QString& userID, const QString& storyID, const QString& seasonID,
                                 const QString& episodeID, int value, Outcome callback = {});
    static void GetUserStoryLikeStatus(const QString& storyID, Reply<MaybeDocument> callback, Notice onFailure = {});
    static void GetUserEpisodeLikeStatus(const QString& storyID, const QString& seasonID, const QString& episodeID,
                                         Reply<MaybeDocument> callback, Notice onFailure = {});
    static void UpdateViewsCount(const QString& storyID);
    static void UpdateCountStoryCoverPageView(const QString& userID, const QString& storyID, int increment);
    static void UpdateCategoryWeightFortStoryCoverView(const QString& userID, const QString& categoryID);
    static void GetCategoryWeight(const QString& userID, const QString& categoryID, Reply<int> callback,
                                  Notice onFailure = {});
    static void GetUserCategoriesList(const QString& userID, Reply<DocumentList> callback, Notice onFailure = {});

    // Users.
    enum class Existence { Exists, Missing, Unknown };
    /// Always answers: `Unknown` when the server could not be asked.
    static void CheckUserExist(const QString& userID, const std::function<void(Existence)>& callback);
    static void GetUserData(const QString& userID, Reply<MaybeDocument> callback, Notice onFailure = {});
    /// These two create the document when it is missing.
    static void AddUser(const QString& userID, DocumentMap user, Outcome callback = {});
    static void UpdateUser(const QString& userID, const DocumentMap& user, Outcome callback = {});
    /// Gives a guest a document. Answers true only when there was none and it is written now.
    static void AddSkippedUser(const QString& userID, Outcome callback = {});
    /// This and those that follow leave a missing document missing.
    static void UpdateUserData(const QString& userID, const DocumentMap& data, Outcome callback = {});
    static void AddUserImageLink(const QString& userID, const QString& fieldName, const QString& link,
                                 Outcome callback = {});
    static void RemoveUserField(const QString& field, Outcome callback = {});
    static void UpdateUserEmail(const QString& userID, const QString& email);
    static void UpdateUserDateOfBirth(const QString& userID, const QString& dob);
    static void UpdateUserLastOpenAppTime(const QString& userID);
    static void UpdateUserFirstOpenAppTime(const QString& userID);
    static void UpdateUserCategory(const QString& userID, const QString& categoryID);
    static void UpdateUserReadEpisodeCount(const QString& userID);
    static void UpdateUserBrazeStatus(const QString& userID);

    // What the current user follows.
    static void FollowUser(const QString& userID, Outcome callback = {});
    static void UnfollowUser(const QString& userID, Outcome callback = {});
    static void FollowStory(const QString& storyID, Outcome callback = {});
    static void UnfollowStory(const QString& storyID, Outcome callback = {});
    static void isFollowingStory(const QString& storyID, Reply<bool> callback, Notice onFailure = {});
    static void SubscribeToPath(const QString& userID, const QString& path);

    // From a guest to an account, and an account's end.
    /// Answers once every copy is done, and with true only when all succeeded: only then may the guest be deleted.
    /// It can be run again, and never takes from the account what that has gained since.
    static void CopyData(const QString& fromID, const QString& toID, Outcome callback);
    static void CopyUserDocument(const QString& userID, const QString& toPath, DocumentMap values,
                                 Outcome callback = {});
    static void CopyUserReactions(const QString& fromUserID, const QString& toUserID, Outcome callback = {});
    static void DeleteUser(const QString& userID);

    // Reactions.
    static void GetReactionsList(const QString& path, Reply<DocumentList> callback, Notice onFailure = {});
    static void UpdateReaction(const DocumentMap& values, const QString& path, Outcome callback = {});
    /// Records a guest's reaction, so that an account can take it over.
    static void AddReactionToUserProfile(const QString& userID, const QString& reactionID, const QString& reactionPath);
    /// A reaction that has been deleted counts as done.
    static void UpdateReactionUserID(const QString& toUserID, const QString& reactionPath, Outcome callback = {});

    // Comments, newest first.
    static inline const QString CommentNotAdded = QStringLiteral("error");
    static void GetCommentsList(const QString& path, Reply<DocumentList> callback, int limit, Notice onFailure = {});
    /// A story's reviews, oldest first.
    static void GetComments(const QString& storyID, Reply<DocumentList> callback, Notice onFailure = {});
    static void GetActivityFeeds(const QString& userID, Reply<DocumentList> callback, Notice onFailure = {});
    /// Answers the new id, or `CommentNotAdded`.
    static void AddCommentWithPath(const QString& path, const DocumentMap& values, Reply<QString> callback);
    /// Answers the new id, or "".
    static void AddCommentInActivityFeed(const QString& userID, const DocumentMap& comment, Reply<QString> callback);
    /// Adds a review by the current user, and counts it.
    static void AddComment(const QString& storyID, const QString& comment, Outcome callback = {});
    static void UpdateReviewsCount(const QString& storyID);
    /// The user documents of a thread's other participants. Calls nothing when it has none.
    static void GetListOfUsersFromComment(const QString& pathToCollection, const QString& parentId,
                                          const QString& commenterId, Reply<DocumentList> callback,
                                          Notice onFailure = {});

    // Reports.
    static void ReportComment(const DocumentMap& values, const QString& collection, Outcome callback = {});
    static void ReportComment(const QString& reporterID, const QString& reportedID, const QString& storyID,
                              const QString& commentID, const QString& comment, Outcome callback = {});
    static void ReportActivityFeed(const QString& reporterID, const QString& commentID, const QString& creatorID,
                                   Outcome callback = {});
};

} // namespace Zintu
