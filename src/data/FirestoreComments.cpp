/*
 * Reads and writes comments, reviews, activity feeds and reports. Lists differ in their query:
 * reviews run from oldest to newest, while comments and feeds use NewestFirst. The longest path is
 * GetListOfUsersFromComment, which reads the replies, then their parent, then the user document of
 * each other author, and answers once at the end. Writes go out as single new documents, and a
 * review also raises a counter on its story.
 */
#include "config/Config.h"
#include "config/Fields.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Paths.h"

#include <QDebug>

namespace Zintu {

using namespace Requests;

namespace {

// The constant that names this collection also names the review counter in the story's document,
// see UpdateReviewsCount.
QString Reviews(const QString& storyID)
{
    return Paths::Below(Paths::Story(storyID), Config::Story_reviews);
}

// Keeps the order of first appearance. Comments by a, b, a and c, with b commenting, give a and c.
QStringList OtherAuthors(const DocumentList& comments, const QString& commenterId)
{
    QStringList authors;
    for (const DocumentMap& comment : comments) {
        const QString author = Fields::TextOrEmpty(comment, Config::UserID_Ref);
        if (IsValidId(author) && author != commenterId && !authors.contains(author))
            authors.append(author);
    }
    return authors;
}

void ReadUsers(const QStringList& ids, Reply<DocumentList> callback, Notice onFailure)
{
    qInfo() << "Users List:" << ids.size();
    // Shared, because the answers arrive after this function has returned. They are appended as
    // they come, so the order of `ids` is not kept.
    const auto users = std::make_shared<DocumentList>();
    const Batch batch([users, callback = std::move(callback), onFailure = std::move(onFailure)](bool succeeded) {
        // One failed read fails the whole set, and the users already collected are dropped.
        succeeded ? Notify(callback, *users) : Notify(onFailure);
    });
    for (const QString& id : ids) {
        // One step per user, taken before its read starts. Answers come later, so three ids count
        // up to 3 before the first brings it down, and the callback runs once at 0.
        const Outcome end = batch.Step();
        const auto collect = [=](const MaybeDocument& user) {
            // A user without a document is left out and still ends the step with success;
            // otherwise the batch would never finish.
            if (user)
                users->append(*user);
            end(true);
        };
        FirestoreManager::GetUserData(id, collect, [end] { end(false); });
    }
}

} // namespace

void FirestoreManager::GetCommentsList(const QString& path, Reply<DocumentList> callback, int limit, Notice onFailure)
{
    ReadList(NewestFirst(path, limit), std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetComments(const QString& storyID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList({.collection = Reviews(storyID), .orderBy = Config::Timestamp}, std::move(callback), std::move(onFailure));
}

void FirestoreManager::GetActivityFeeds(const QString& userID, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList(NewestFirst(Paths::OfUser(userID, Config::ActivityFeeds)), std::move(callback), std::move(onFailure));
}

void FirestoreManager::AddCommentWithPath(const QString& path, const DocumentMap& values, Reply<QString> callback)
{
    // The failure travels through the same callback as the id, so callers must compare the answer
    // with CommentNotAdded.
    auto failed = [callback] { Notify(callback, CommentNotAdded); };
    AddDocument(values, path, std::move(callback), std::move(failed));
}

void FirestoreManager::AddCommentInActivityFeed(const QString& userID, const DocumentMap& comment,
                                                Reply<QString> callback)
{
    auto failed = [callback] { Notify(callback, QString()); };
    AddDocument(comment, Paths::OfUser(userID, Config::ActivityFeeds), std::move(callback), std::move(failed));
}

void FirestoreManager::AddComment(const QString& storyID, const QString& comment, Outcome callback)
{
    const DocumentMap review{{Config::UserID_Ref, Config::UserID},
                             {Config::ReviewText, comment},
                             {Config::Timestamp, Clock::Current().Now()}};
    // The counter is raised only once the review is stored. The answer does not wait for it and
    // tells of the review alone.
    Add(Reviews(storyID), review, [storyID, callback = std::move(callback)](const Result<QString>& added) {
        if (added.Ok())
            UpdateReviewsCount(storyID);
        Notify(callback, added.Ok());
    });
}

void FirestoreManager::UpdateReviewsCount(const QString& storyID)
{
    Update(Paths::Story(storyID), {{Config::Story_reviews, FieldValue::Increment(1)}});
}

void FirestoreManager::GetListOfUsersFromComment(const QString& pathToCollection, const QString& parentId,
                                                 const QString& commenterId, Reply<DocumentList> callback,
                                                 Notice onFailure)
{
    auto withReplies = [pathToCollection, parentId, commenterId, callback = std::move(callback),
                        onFailure](const DocumentList& replies) {
        // Captured by value, since `replies` is a reference that may be gone by the time the
        // parent arrives.
        const auto withParent = [=](const MaybeDocument& parent) {
            // A missing parent leaves the replies to count by themselves.
            const DocumentList thread = parent ? replies + DocumentList{*parent} : replies;
            ReadUsers(OtherAuthors(thread, commenterId), callback, onFailure);
        };
        GetDocument(Paths::Child(pathToCollection, parentId), withParent, onFailure);
    };
    ReadList({.collection = pathToCollection, .whereField = Config::ParentID, .equals = parentId},
             std::move(withReplies), std::move(onFailure));
}

void FirestoreManager::ReportComment(const DocumentMap& values, const QString& collection, Outcome callback)
{
    Add(collection, values, Succeeded(std::move(callback)));
}

void FirestoreManager::ReportComment(const QString& reporterID, const QString& reportedID, const QString& storyID,
                                     const QString& commentID, const QString& comment, Outcome callback)
{
    const DocumentMap report{{"reporter_id", reporterID},
                             {"reported_id", reportedID},
                             {"story_id", storyID},
                             {"review_id", commentID},
                             {"review", comment}};
    ReportComment(report, "reported_reviews", std::move(callback));
}

void FirestoreManager::ReportActivityFeed(const QString& reporterID, const QString& commentID, const QString& creatorID,
                                          Outcome callback)
{
    const DocumentMap report{{"reporter_id", reporterID}, {"review_id", commentID}, {"creator_id", creatorID}};
    // This report carries the creator's id and no text, and goes to a collection of its own.
    ReportComment(report, "reported_activityfeeds", std::move(callback));
}

} // namespace Zintu
