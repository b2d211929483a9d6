/*
 * Works on comments as plain documents: picks a thread's replies out of a list already in memory,
 * fills in a new comment and pushes a message about a reply. What makes a comment a reply is its
 * `ParentID` field alone. `NewComment` leaves that field out, so a reply needs it added before
 * `SendNotificationFromReply` does anything with it.
 */
#include "community/threads/Threads.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirebaseFunctionManager.h"
#include "data/FirestoreManager.h"
#include "platform/runtime/Clock.h"
#include "platform/services/Services.h"

namespace Zintu::Threads {

DocumentList GetChildren(const DocumentList& list, const QString& parentComment)
{
    DocumentList replies;
    // Reverse iterators turn the newest-first input into oldest-first replies. A missing
    // `ParentID` reads as "", so an empty `parentComment` selects the comments that open threads.
    std::copy_if(list.crbegin(), list.crend(), std::back_inserter(replies), [&](const DocumentMap& comment) {
        return comment.value(Config::ParentID).toString() == parentComment;
    });
    return replies;
}

DocumentMap NewComment(QString text)
{
    return {{Config::UserID_Ref, Config::UserID},
            {Config::ReviewText, text.replace('\n', ' ').trimmed()},
            {Config::Timestamp, Clock::Current().Now()}};
}

void SendNotificationFromReply(const QString& path, const DocumentMap& comment, const Notification& notification)
{
    const QString parentId = Fields::TextOrEmpty(comment, Config::ParentID);
    if (parentId.isEmpty())
        return;
    const QString commenterId = Fields::TextOrEmpty(comment, Config::UserID_Ref);
    // Captures by copy, as the users may arrive after this function has returned.
    FirestoreManager::GetListOfUsersFromComment(path, parentId, commenterId, [=](const DocumentList& users) {
        if (users.isEmpty())
            return;
        QStringList tokens;
        for (const DocumentMap& user : users)
            tokens.append(Fields::TextOrEmpty(user, Config::token));
        FirebaseFunctionManager::SendNotification(notification.title, notification.text, commenterId, tokens,
                                                  notification.deepPath);
    });
}

Outcome AnnounceReport(const QString& successMessage)
{
    return [successMessage](bool isStored) {
        if (isStored)
            Alert("Reported", successMessage);
        else
            Alert("Failed", "Your report could not be sent. Please try again.");
    };
}

} // namespace Zintu::Threads
