/*
 * Derives a block's leading reactions from its list at each call, and passes changes of the list
 * on to the progress bar and the script. The list is changed first, since the icon of a refreshed
 * pin is chosen from it. The script and progressBar pointers must be set before a reaction is
 * added, updated or removed.
 */
#include "reader/chat/script/Block.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "reader/chat/script/ScriptReader.h"

#include <algorithm>
#include <map>

namespace Zintu {

namespace {

// The map runs from the greatest name down and max_element keeps the first of equals, so with
// "like" and "wow" at two each, "wow" wins. A reaction without a user type is not counted; a type
// other than the users' one counts on the administrators' side.
QString Choice(const DocumentList& reactions, bool ofUsers)
{
    std::map<QString, int, std::greater<>> counts;
    for (const DocumentMap& reaction : reactions) {
        const auto userType = Fields::Text(reaction, Config::UserType_key);
        if (userType && (userType == Config::UserType_User) == ofUsers)
            ++counts[Fields::TextOrEmpty(reaction, Config::Reaction)];
    }
    const auto best = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    return best == counts.end() ? QString() : best->first;
}

QString Author(const DocumentMap& reaction)
{
    return Fields::TextOrEmpty(reaction, Config::UserID_Ref);
}

} // namespace

QString Block::AdminOrCreatorBestReaction() const
{
    return Choice(reactionsList, false);
}

QString Block::GetUserBestReaction() const
{
    return Choice(reactionsList, true);
}

QString Block::GetOneReaction() const
{
    return HasAdminReaction() ? AdminOrCreatorBestReaction() : GetUserBestReaction();
}

MaybeDocument Block::GetMyReaction(const QString& id) const
{
    const auto found = std::ranges::find(reactionsList, id, Author);
    return found == reactionsList.end() ? MaybeDocument() : *found;
}

void Block::AddNewReaction(const DocumentMap& reaction)
{
    reactionsList.append(reaction);
    if (Config::userType != Config::UserType::USER)
        progressBar->ShowReaction(*this, script->GetRactionTexture(Fields::TextOrEmpty(reaction, Config::Reaction)));
    script->ShowUserBestReaction();
}

void Block::UpdateReaction(const DocumentMap& reaction)
{
    // The former reaction is looked up by author, and without one the update is dropped. The new
    // one goes to the end of the list, so the order can change.
    const MaybeDocument former = GetMyReaction(Author(reaction));
    if (!former)
        return;
    reactionsList.removeOne(*former);
    reactionsList.append(reaction);
    if (Config::userType != Config::UserType::USER)
        progressBar->UpdateReaction(*this, script->GetRactionTexture(GetOneReaction()));
    script->ShowUserBestReaction();
}

void Block::RemoveReaction(const DocumentMap& reaction)
{
    // Matches by id because the caller's copy may differ in its other fields from the one in the
    // list.
    reactionsList.removeIf([id = Fields::Id(reaction)](const DocumentMap& other) { return Fields::Id(other) == id; });
    // The pin goes for every kind of viewer once no administrator's or creator's reaction is left,
    // even if users' reactions remain.
    if (!HasAdminReaction())
        progressBar->DeleteReaction(*this);
    else if (Config::userType != Config::UserType::USER)
        progressBar->UpdateReaction(*this, script->GetRactionTexture(GetOneReaction()));
    script->ShowUserBestReaction();
}

} // namespace Zintu
