#pragma once

#include "data/Callbacks.h"
#include "platform/services/DocumentStore.h"

/// The rules of a conversation: comments that open threads, each with one level of replies.
namespace Zintu::Threads {

/// The replies of one thread, oldest first, from a list that runs newest first.
DocumentList GetChildren(const DocumentList& list, const QString& parentComment);

/// A comment that the current user writes now, not yet placed in a thread.
DocumentMap NewComment(QString text);

/// What a push message says, and where in the app it leads.
struct Notification {
    QString title;
    QString text;
    QString deepPath;
};

/// When `comment` is a reply, tells all others who wrote in its thread.
void SendNotificationFromReply(const QString& path, const DocumentMap& comment, const Notification& notification);

/// Tells the user whether a report was stored.
Outcome AnnounceReport(const QString& successMessage = QStringLiteral("Review reported successfully"));

} // namespace Zintu::Threads
