/*
 * Tracks how much of one segment is filled and which of its blocks carry a pin. Init has to count
 * the blocks in first, since both the width and the fill are worked out from maxCharacters. The
 * list holds blocks rather than pins: a pin is found by its block's id and reached through the
 * block's own pointer.
 */
#include "reader/chat/progress/Bar.h"

#include "platform/runtime/Items.h"
#include "reader/chat/progress/BarPin.h"

namespace Zintu {

namespace {

constexpr qreal spareLength = 15;

// In a scene of four, the block at index 1 gets 2 / 4 = 0.5 for a new pin and 1 / 4 = 0.25 for a
// refreshed one. The floor of 1 avoids dividing by a count of 0.
void Place(const Block& block, const QString& icon, int blocksBefore)
{
    block.progressBarPin->icon = icon;
    block.progressBarPin->share = qreal(blocksBefore) / std::max(1, block.sibilingCount);
}

} // namespace

void Bar::Init()
{
    ++maxCharacters;
    Fill(0);
}

void Bar::UpdateWidth(int totalCount, qreal w)
{
    // With w = 215, 3 of 10 blocks take 200 * 3 / 10 = 60.
    setWidth((w - spareLength) * maxCharacters / totalCount);
}

void Bar::ShowReaction(Block& block, const QString& icon)
{
    if (Pinned(block.blockID))
        return UpdateReaction(block, icon);
    block.progressBarPin = Instantiate<BarPin>(pin, this);
    pins.append(&block);
    Place(block, icon, block.index + 1);
}

void Bar::UpdateReaction(const Block& block, const QString& icon)
{
    if (const Block* pinned = Pinned(block.blockID))
        Place(*pinned, icon, block.index);
}

void Bar::DeleteReaction(const Block& block)
{
    Block* pinned = Pinned(block.blockID);
    if (!pinned)
        return;
    pins.removeOne(pinned);
    // The block's pointer is cleared before the pin is destroyed, so that it does not dangle.
    Destroy(std::exchange(pinned->progressBarPin, nullptr));
    qInfo().noquote() << "deleted" << block.blockID;
}

void Bar::DeleteUserReactionPin()
{
    const auto found = std::ranges::find_if(
        pins, [](const Block* block) { return block->HasUserReaction() && !block->HasAdminReaction(); });
    if (found != pins.end())
        DeleteReaction(**found);
}

void Bar::Fill(int revealed)
{
    currentCharacters = revealed;
    filledImage = qreal(revealed) / maxCharacters;
}

Block* Bar::Pinned(const QString& blockID) const
{
    const auto found = std::ranges::find(pins, blockID, &Block::blockID);
    return found == pins.end() ? nullptr : *found;
}

} // namespace Zintu
