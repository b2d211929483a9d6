/*
 * Reads, writes and reports the comments on one user's feed, and sends a notice for each new one.
 * A new comment is stored first; once the store returns its id, a reply is announced through the
 * shared thread code and a top-level comment goes to the feed's owner.
 */
#include "community/feed/ActivityFeedView.h"

#include "community/threads/Threads.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirebaseFunctionManager.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"

namespace Zintu {

namespace {

const QString notificationTitle = QStringLiteral("Activity Feeds");

void SendNotificationToCreator(const QString& creatorID)
{
    FirestoreManager::GetUserData(creatorID, [creatorID](const MaybeDocument& creator) {
        const QString token = Fields::TextOrEmpty(creator, Config::token);
        // A creator without a stored token gets no notice.
        if (token.isEmpty())
            return;
        FirebaseFunctionManager::SendNotification(notificationTitle, "You have received comment in activity feeds",
                                                  creatorID, {token}, Config::ActivityFeedPath + creatorID);
    });
}

void Announce(const QString& ownerID, const DocumentMap& comment)
{
    // A parent id marks a reply. A top-level comment that the owner writes on their own feed
    // announces nothing.
    if (!Fields::TextOrEmpty(comment, Config::ParentID).isEmpty()) {
        Threads::SendNotificationFromReply(
            Paths::OfUser(ownerID, Config::ActivityFeeds), comment,
            {notificationTitle, "You have received reply in activity feeds", Config::ActivityFeedPath + ownerID});
    } else if (Fields::TextOrEmpty(comment, Config::UserID_Ref) != ownerID) {
        SendNotificationToCreator(ownerID);
    }
}

} // namespace

void ActivityFeedView::FetchActivityFeeds()
{
    if (!userID.value().isEmpty())
        LoadWith(
            [this](auto onList, auto onFailure) { FirestoreManager::GetActivityFeeds(userID, onList, onFailure); });
}

void ActivityFeedView::Report(const CommentView& row) const
{
    FirestoreManager::ReportActivityFeed(Config::UserID, row.commentID, userID,
                                         Threads::AnnounceReport("Comment reported successfully"));
}

ThreadList::Writer ActivityFeedView::NewWriter() const
{
    // The owner's id is copied when the writer is made, so a comment is stored and announced for
    // that feed even if `userID` has changed before the store answers.
    return [ownerID = userID.value()](const DocumentMap& comment, const Zintu::Reply<QString>& onStored) {
        FirestoreManager::AddCommentInActivityFeed(ownerID, comment, [=](const QString& id) {
            onStored(id);
            // An empty id still reaches `onStored`, but nobody is notified.
            if (!id.isEmpty())
                Announce(ownerID, comment);
        });
    };
}

bool ActivityFeedView::OpensThread(const DocumentMap& comment) const
{
    // The parent id must be there and be empty; a comment for which no text is found opens no
    // thread.
    const auto parentId = Fields::Text(comment, Config::ParentID);
    return parentId && parentId->isEmpty();
}

void ActivityFeedView::OnEnable()
{
    ThreadList::OnEnable();
    FetchActivityFeeds();
}

} // namespace Zintu
