#pragma once

#include "data/Callbacks.h"
#include "platform/runtime/Tether.h"
#include "reader/chat/script/Block.h"

#include <QHash>

namespace Zintu {

/// Stores the current user's reactions, at most one for each block, and keeps the blocks in line with what is stored.
/// The blocks must live as long as it does.
class ReactionWriter {
public:
    /// The block has the reaction once it is stored. Each of these tells the reader when their choice did not last.
    void Add(Block& block, const QString& name);
    // These two show at once, and are undone when the write fails.
    void Change(Block& block, const QString& name, const QString& reactionID);
    void Delete(Block& block, const DocumentMap& reaction);

private:
    /// A reaction that has writes under way.
    struct Unsettled {
        MaybeDocument stored;
        int writes = 0;
    };

    void OnAdded(Block& block, const DocumentMap& reaction);
    /// The answer for a write that, if it succeeds, leaves `written` at `path`. Call it before changing the block.
    Outcome Expect(Block& block, const QString& path, const MaybeDocument& written);

    QHash<const Block*, QString> m_adding; ///< The latest choice for each block whose new reaction has no id yet.
    QHash<QString, Unsettled> m_unsettled; ///< By path.
    Tether m_tether;
};

} // namespace Zintu
