/*
 * Lists and changes reactions, and hands one user's reactions to another. A user's record of a
 * reaction holds just the path of the reaction's document, so CopyUserReactions reads the records,
 * changes the owner at each path and then deletes the record.
 */
#include "config/Config.h"
#include "config/Fields.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "data/Requests.h"
#include "platform/services/Paths.h"

namespace Zintu {

using namespace Requests;

void FirestoreManager::GetReactionsList(const QString& path, Reply<DocumentList> callback, Notice onFailure)
{
    ReadList(NewestFirst(path), std::move(callback), std::move(onFailure));
}

void FirestoreManager::UpdateReaction(const DocumentMap& values, const QString& path, Outcome callback)
{
    UpdateDocument(values, path, std::move(callback));
}

// The record takes the reaction's own id, so adding a reaction twice leaves one record.
void FirestoreManager::AddReactionToUserProfile(const QString& userID, const QString& reactionID,
                                                const QString& reactionPath)
{
    Set(Paths::OfUser(userID, Paths::Child(Config::Reactions_Ref, reactionID)), {{Config::Reaction, reactionPath}});
}

// A reaction that no longer exists counts as done, so its record can be deleted too instead of
// failing each later attempt.
void FirestoreManager::UpdateReactionUserID(const QString& toUserID, const QString& reactionPath, Outcome callback)
{
    Update(reactionPath, {{Config::UserID_Ref, toUserID}}, [callback = std::move(callback)](const Result<>& result) {
        Notify(callback, result.Ok() || result.Failure().code == Error::Code::NotFound);
    });
}

// Can be repeated after a failure: the records still there are those not yet handed over.
void FirestoreManager::CopyUserReactions(const QString& fromUserID, const QString& toUserID, Outcome callback)
{
    const QString records = Paths::OfUser(fromUserID, Config::Reactions_Ref);
    const Batch batch(std::move(callback));

    const auto handOver = [=](const QList<Document>& list) {
        for (const Document& record : list) {
            const QString reaction = Fields::TextOrEmpty(record.fields, Config::Reaction);
            if (!IsDocumentPath(reaction))
                continue;
            // The record is the only way to find the reaction again, so it goes last.
            UpdateReactionUserID(toUserID, reaction, [=, end = batch.Step()](bool succeeded) {
                if (succeeded)
                    Delete(Paths::Child(records, record.id), batch.Expect());
                // Ends the step only after the deletion has joined the batch, so the batch still
                // waits for it.
                end(succeeded);
            });
        }
    };
    Run({records}, Source::ServerOnly, batch.Expect<QList<Document>>(handOver));
}

} // namespace Zintu
