#pragma once

#include "platform/runtime/SceneComponent.h"
#include "reader/chat/script/Block.h"

namespace Zintu {

/// One screen's segment of the progress bar. It fills block by block, and carries its blocks' reaction pins.
class Bar : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BarBase)
    SHOWN(qreal, filledImage)
    WIRED(QQmlComponent, pin)

public:
    /// Counts one more block into the segment, and empties it.
    void Init();
    void UpdateBar() { Fill(currentCharacters + 1); }
    void ReduceBar() { Fill(currentCharacters - 1); }
    /// Takes its share of a bar of length `w` that stands for `totalCount` blocks.
    void UpdateWidth(int totalCount, qreal w);

    /// A new pin sits at the end of its block's share.
    void ShowReaction(Block& block, const QString& icon);
    /// A pin that is refreshed moves to the start of its block's share.
    void UpdateReaction(const Block& block, const QString& icon);
    void DeleteReaction(const Block& block);
    /// Removes the first pin that is there for users' reactions alone.
    void DeleteUserReactionPin();

    int maxCharacters = 0;
    int currentCharacters = 0;
    QList<Block*> pins;

private:
    void Fill(int revealed);
    Block* Pinned(const QString& blockID) const;
};

} // namespace Zintu
