/*
 * Reads the reactions of every block of the script and pins the notable ones to the blocks'
 * progress bars. An admin's reaction is pinned as soon as its list arrives; the best of the users'
 * is picked in the batch's closing callback, because it needs the lists compared with each other.
 */
#include "config/Config.h"
#include "data/Batch.h"
#include "data/FirestoreManager.h"
#include "data/Paths.h"
#include "reader/chat/script/ScriptReader.h"

namespace Zintu {

void ScriptReader::LoadReactions(const Notice& callback)
{
    if (blocksList.empty())
        return callback();

    // The outcome is ignored, so a list that failed to load doesn't withhold the callback.
    const Batch reads(Tie([this, callback](bool) {
        ShowUserBestReaction();
        callback();
    }));
    for (Block& block : blocksList) {
        const Outcome end = reads.Step();
        // Each answer holds a reference to its block, so blocksList must not grow, shrink or be
        // replaced while reads are pending.
        const auto keep = [this, &block, end](const DocumentList& list) {
            block.reactionsList = list;
            if (block.HasAdminReaction())
                block.progressBar->ShowReaction(block, GetRactionTexture(block.AdminOrCreatorBestReaction()));
            end(true);
        };
        FirestoreManager::GetReactionsList(GetBlockPath(block.sceneID, block.blockID), Tie(keep),
                                           [end] { end(false); });
    }
}

QString ScriptReader::GetBlockPath(const QString& sceneID, const QString& blockID) const
{
    return Paths::Below(Paths::Block(episode.StoryID, episode.SeasonID, episode.EpisodeID, sceneID, blockID),
                        Config::Reactions_Ref);
}

void ScriptReader::ShowUserBestReaction()
{
    bestUserReactionID.clear();
    if (Block* best = GetBestReactionFromUsers()) {
        for (Bar* segment : std::as_const(barsList))
            segment->DeleteUserReactionPin();
        best->progressBar->ShowReaction(*best, GetRactionTexture(best->GetUserBestReaction()));
        bestUserReactionID = best->blockID;
    }
    emit pinsChanged();
}

Block* ScriptReader::GetBestReactionFromUsers()
{
    Block* best = nullptr;
    for (Block& block : blocksList) {
        // Ties keep the earlier block, and an empty list never wins: of 3, 5 with an admin
        // reaction, 4 and 4, the first 4 is chosen.
        const bool hasMore = block.reactionsList.size() > (best ? best->reactionsList.size() : 0);
        if (hasMore && block.HasUserReaction() && !block.HasAdminReaction())
            best = &block;
    }
    return best;
}

} // namespace Zintu
