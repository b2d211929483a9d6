#include "reader/chat/script/Block.h"

#include "config/Config.h"
#include "config/Fields.h"

#include <algorithm>

namespace Zintu {

namespace {

bool HasReaction(const DocumentList& reactions, bool isFromUser)
{
    return std::ranges::any_of(reactions, [isFromUser](const DocumentMap& reaction) {
        const auto userType = Fields::Text(reaction, Config::UserType_key);
        return userType && (userType == Config::UserType_User) == isFromUser &&
               !Fields::TextOrEmpty(reaction, Config::Reaction).isEmpty();
    });
}

} // namespace

bool Block::HasAdminReaction() const
{
    return HasReaction(reactionsList, false);
}

bool Block::HasUserReaction() const
{
    return HasReaction(reactionsList, true);
}

} // namespace Zintu
