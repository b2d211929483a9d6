/*
 * Writes the user's reaction to a block and keeps the block's list in line with the outcome. An
 * add is shown once its id has come back, while a change or a delete is shown at once and put back
 * if the store did not take it. Choices made during an add wait in m_adding. Overlapping writes to
 * one path share an entry in m_unsettled, and the last answer decides what is shown.
 */
#include "reader/chat/reactions/ReactionWriter.h"

#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "platform/services/Services.h"
#include "reader/chat/script/ScriptReader.h"

namespace Zintu {

namespace {

DocumentMap NewReaction(const QString& name)
{
    return {{Config::UserID_Ref, Config::UserID},
            {Config::Reaction, name},
            {Config::Timestamp, Clock::Current().Now()},
            {Config::UserType_key, Config::userTypeString}};
}

// Takes the reaction by value, so the id goes into a copy and the fields sent to the store stay
// without it.
DocumentMap WithId(DocumentMap reaction, const QString& id)
{
    reaction["id"] = id;
    return reaction;
}

QString Collection(const Block& block)
{
    return block.script->GetBlockPath(block.sceneID, block.blockID);
}

/// Empty for a user with an account.
QString GuestID()
{
    return AppState::IsLoggedIn ? QString() : Config::UserID;
}

/// `undone` is "saved", "changed" or "removed".
void TellFailed(const QString& undone)
{
    Alert("Failed", "Your reaction could not be " + undone + ". Please try again.");
}

/// Shows what is stored, and tells the reader when that undoes their choice.
void GoBackTo(const DocumentMap& stored, Block& block)
{
    // No reaction by this author means a failed delete, so the stored one returns. The same id
    // with other contents means a failed change. A different id belongs to a newer reaction, which
    // is left alone.
    const MaybeDocument shown = block.GetMyReaction(Fields::TextOrEmpty(stored, Config::UserID_Ref));
    if (!shown) {
        block.AddNewReaction(stored);
        TellFailed("removed");
    } else if (Fields::Id(shown) == Fields::Id(stored) && shown != stored) {
        block.UpdateReaction(stored);
        TellFailed("changed");
    }
}

} // namespace

void ReactionWriter::Add(Block& block, const QString& name)
{
    // An earlier choice may have been stored since the menu opened, or still be on its way.
    if (const MaybeDocument mine = block.GetMyReaction(Config::UserID))
        return Change(block, name, Fields::Id(mine));
    // This has to be read before the next line, which inserts the block. If "a" is being stored
    // and "b" is picked, the second call just records "b" and returns, so no second document is
    // created; OnAdded later changes "a" to "b".
    const bool isUnderWay = m_adding.contains(&block);
    m_adding[&block] = name;
    if (isUnderWay)
        return;

    const DocumentMap reaction = NewReaction(name);
    const QString collection = Collection(block);
    const auto show =
        m_tether.Tie([this, &block, reaction](const QString& id) { OnAdded(block, WithId(reaction, id)); });
    // Captures values and not this object: the guest's profile record is written outside the
    // tether, and only the showing goes through it.
    const auto onStored = [collection, show, guestID = GuestID()](const QString& id) {
        if (!guestID.isEmpty())
            FirestoreManager::AddReactionToUserProfile(guestID, id, Paths::Child(collection, id));
        show(id);
    };
    const auto onFailed = m_tether.Tie([this, &block] {
        m_adding.remove(&block);
        TellFailed("saved");
    });
    FirestoreManager::AddDocument(reaction, collection, onStored, onFailed);
}

void ReactionWriter::Change(Block& block, const QString& name, const QString& reactionID)
{
    const DocumentMap fields = NewReaction(name);
    const DocumentMap reaction = WithId(fields, reactionID);
    const QString path = Paths::Child(Collection(block), reactionID);
    FirestoreManager::UpdateReaction(fields, path, Expect(block, path, reaction));
    block.UpdateReaction(reaction);
}

void ReactionWriter::Delete(Block& block, const DocumentMap& reaction)
{
    const QString id = Fields::Id(reaction);
    const QString path = Paths::Child(Collection(block), id);
    const auto onAnswer = [id, settle = Expect(block, path, {}), guestID = GuestID()](bool succeeded) {
        // While the reaction is there, so must be the record by which an account takes it over.
        if (succeeded && !guestID.isEmpty())
            FirestoreManager::DeleteDocument(Paths::OfUser(guestID, Paths::Child(Config::Reactions_Ref, id)));
        settle(succeeded);
    };
    FirestoreManager::DeleteDocument(path, onAnswer);
    block.RemoveReaction(reaction);
}

void ReactionWriter::OnAdded(Block& block, const DocumentMap& reaction)
{
    // The reaction must be in the block before Change runs, because Expect reads it as the stored
    // state and Block::UpdateReaction ignores an author it does not find.
    block.AddNewReaction(reaction);
    if (const QString latest = m_adding.take(&block); latest != Fields::Text(reaction, Config::Reaction))
        Change(block, latest, Fields::Id(reaction));
}

Outcome ReactionWriter::Expect(Block& block, const QString& path, const MaybeDocument& written)
{
    // Only the first of several overlapping writes may trust the block, which afterwards shows a
    // choice that is not yet confirmed. Say "a" is stored and changes to "b" and then "c" are
    // sent. If "b" succeeds and "c" fails, writes goes 2, 1, 0, stored ends as "b", and the block
    // goes back from "c" to "b".
    if (Unsettled& entry = m_unsettled[path]; entry.writes++ == 0)
        entry.stored = block.GetMyReaction(Config::UserID);

    return m_tether.Tie([this, &block, path, written](bool succeeded) {
        Unsettled& entry = m_unsettled[path];
        if (succeeded)
            entry.stored = written;
        if (--entry.writes > 0)
            return;
        // Taking the entry out lets the next write start from a fresh reading of the block. After
        // a delete that succeeded, stored is empty and there is nothing to put back.
        if (const MaybeDocument stored = m_unsettled.take(path).stored)
            GoBackTo(*stored, block);
    });
}

} // namespace Zintu
