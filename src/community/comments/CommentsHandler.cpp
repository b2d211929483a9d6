/*
 * Ties a list of comment threads to Firestore: it loads and counts comments, reports one, and
 * supplies the writer that stores new ones. loadPath says where they are read and written, and the
 * kind of comment decides who hears of a reply and whether a review count is updated. The current
 * story, season and episode come from the AppState statics, so these must be set before a writer
 * is made.
 */
#include "community/comments/CommentsHandler.h"

#include "community/threads/Threads.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"

namespace Zintu {

namespace {

using CommentType = CommentsHandler::CommentType;

std::optional<Threads::Notification> ReplyNotification(CommentType type, const QString& blockId)
{
    switch (type) {
    case CommentType::STORY:
        return {{AppState::currentStoryName + " Reviews", "You received a reply in reviews",
                 Config::StoryReviewsPath + AppState::currentStoryID}};
    case CommentType::BLOCKS: {
        // The order STORY/SEASON/EPISODE/BLOCK is the one that PushFault in Options.cpp accepts
        // for a BlockReviews path.
        const QStringList ids{AppState::currentStoryID, AppState::currentSeasonID, AppState::currentEpisodeID, blockId};
        return {{"Comments", "You received a reply in epsiode comments", Config::BlockReviewsPath + ids.join('/')}};
    }
    // Replies to episode comments send no notification.
    case CommentType::EPISODE:
        break;
    }
    return std::nullopt;
}

} // namespace

void CommentsHandler::Load(int limit)
{
    if (loadPath.value().isEmpty())
        return;
    LoadWith([this, limit](auto onList, auto onFailure) {
        FirestoreManager::GetCommentsList(loadPath, onList, limit, onFailure);
    });
}

void CommentsHandler::LoadAndGetCount(Zintu::Reply<int> callback)
{
    // With an empty path the callback is not called at all, not even with 0.
    if (loadPath.value().isEmpty())
        return;
    const auto countThreads = [this, callback = std::move(callback)](const DocumentList& list) {
        // Replies are left out: five comments of which two are replies give 3. The count covers
        // only what the query returns within Limit.
        callback(int(std::ranges::count_if(list, [this](const DocumentMap& comment) { return OpensThread(comment); })));
    };
    FirestoreManager::GetCommentsList(loadPath, Tie(countThreads), Limit);
}

void CommentsHandler::Report(const CommentView& row) const
{
    FirestoreManager::ReportComment(Config::UserID, row.userID, AppState::currentStoryID, row.commentID,
                                    row.commentText, Threads::AnnounceReport());
}

ThreadList::Writer CommentsHandler::NewWriter() const
{
    // These are copied now, because the store may answer after the user has moved to another
    // story. The writer uses only the copies and not `this`, so it does not depend on the handler
    // staying alive.
    const QString path = loadPath;
    const QString storyID = AppState::currentStoryID;
    const bool isReview = commentType == CommentType::STORY;
    const auto notification = ReplyNotification(commentType, blockId);

    return [=](const DocumentMap& comment, const Zintu::Reply<QString>& onStored) {
        FirestoreManager::AddCommentWithPath(path, comment, [=](const QString& id) {
            // An empty id tells the caller that nothing was stored. The review count and the
            // notification are skipped then, as both stand for a comment that exists.
            if (id == FirestoreManager::CommentNotAdded)
                return onStored({});
            onStored(id);
            if (isReview)
                FirestoreManager::UpdateReviewsCount(storyID);
            if (notification)
                Threads::SendNotificationFromReply(path, comment, *notification);
        });
    };
}

bool CommentsHandler::OpensThread(const DocumentMap& comment) const
{
    // A missing parent id counts the same as an empty one.
    return Fields::TextOrEmpty(comment, Config::ParentID).isEmpty();
}

void CommentsHandler::OnEnable()
{
    ThreadList::OnEnable();
    if (loadOnEnable)
        Load();
}

} // namespace Zintu
