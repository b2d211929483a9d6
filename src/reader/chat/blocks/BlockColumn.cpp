/*
 * Gives views to the blocks around the newest one and stacks them upward from footLine. ShowBlock
 * moves the newest index, Follow tells the views what that means for them, and Arrange places them
 * and releases those too far away. Arrange also runs through polish() when a view's height or
 * footLine changes. View makes whatever is missing, so a pointer got from it must not be kept past
 * a later Arrange. SetData has to come first, as making a view reads m_script.
 */
#include "reader/chat/blocks/BlockColumn.h"

#include "platform/runtime/Items.h"

#include <QQuickWindow>

namespace Zintu {

void BlockColumn::OnCreate()
{
    // The notifier is kept in a member because the subscription ends when it is destroyed.
    m_followFootLine = footLine.addNotifier([this] { polish(); });
}

void BlockColumn::SetData(ScriptReader& script, const OpenEpisode& episode)
{
    m_script = &script;
    m_episode = episode;
}

void BlockColumn::FillPool(int first)
{
    for (int i = first; i < std::min(first + poolSize, m_script->BlockCount()); ++i)
        View(i);
}

void BlockColumn::ShowBlock(int j, bool tween)
{
    // Made before m_newest moves: on a step forward a new view starts out unrevealed, and the
    // Follow below then reveals it with the tween asked for.
    View(j);
    m_newest = j;
    for (const auto& [i, view] : blocksList)
        Follow(i, *view, tween);
    Arrange();
    FillPoolAfterFrame();
}

void BlockColumn::FillPoolAfterFrame()
{
    // Without a window no frame will come to wait for, so the pool is filled at once.
    if (!window())
        return FillPool(m_newest);
    // Making a view costs more than all the rest of a step, so the views ahead wait until the step is on the screen.
    if (std::exchange(m_isPoolDue, true))
        return;
    const auto fill = [this] {
        m_isPoolDue = false;
        FillPool(m_newest);
    };
    // Single-shot, so one fill serves all the steps taken before that frame. It reads m_newest
    // when it runs, and so fills from the latest of them.
    connect(window(), &QQuickWindow::frameSwapped, this, fill,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

BlockViewer& BlockColumn::View(int i)
{
    BlockViewer*& view = blocksList[i];
    if (!view)
        view = AddNewBlock(i);
    return *view;
}

void BlockColumn::UpdateFont()
{
    for (const auto& [i, view] : blocksList)
        view->UpdateFont(footLine);
}

BlockViewer* BlockColumn::NewCopy(const BlockViewer& view, QQuickItem* parent) const
{
    BlockViewer* copy = NewView(*view.block, parent);
    // Set before the copy is shown, since PinnedReaction gives a copy no pin.
    copy->isCopy = true;
    copy->isRevealed = true;
    if (view.avatarImage) {
        copy->avatarImage->setVisible(view.HasAvatar());
        copy->avatarImage->Mirror(*view.avatarImage);
    }
    copy->setVisible(true);
    return copy;
}

BlockViewer* BlockColumn::NewView(Block& block, QQuickItem* parent) const
{
    // Indexed by block.side, so this order has to match the values of the sides.
    QQmlComponent* const prefabs[] = {leftBlockPrefab, centerBlockPrefab, rightBlockPrefab};
    auto* view = Instantiate<BlockViewer>(prefabs[block.side], parent);
    view->setWidth(width());
    // Through the property, so that the template's bindings hear of it.
    view->setProperty("goesOn", QVariant::fromValue(goesOn.data()));
    // The width, the text and then the font, in this order: UpdateFont measures the height of the
    // text as laid out.
    view->SetData(block, m_episode, m_script->cast.ColorOf(block.character));
    view->UpdateFont(footLine);
    return view;
}

BlockViewer* BlockColumn::AddNewBlock(int i)
{
    BlockViewer* view = NewView(m_script->blocksList.at(i), this);
    view->Preload();
    Follow(i, *view, false);

    // polish() puts Arrange off until just before the next frame, so many height changes at once
    // cost one pass.
    connect(view, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(view, &BlockViewer::tapped, this, &BlockColumn::tapped);
    connect(view, &BlockViewer::longPressed, this, [this, view] { emit longPressed(view); });
    return view;
}

void BlockColumn::Follow(int i, BlockViewer& view, bool tween) const
{
    view.tweens = tween;
    view.isRevealed = i <= m_newest;
    if (!view.avatarImage)
        return;
    // A run of messages shows its speaker only beside the latest.
    if (i < m_newest && m_script->blocksList.at(i + 1).ContinuesRun())
        view.avatarImage->Hide(tween);
    else
        view.avatarImage->ShowWithAlpha();
}

void BlockColumn::Arrange()
{
    if (m_newest < 0)
        return;

    // Views that were stepped back from keep their place below the newest while they shrink.
    int last = m_newest;
    for (auto it = blocksList.upper_bound(m_newest); it != blocksList.end(); ++it) {
        if (it->second->height() > 0)
            last = it->first;
    }

    // Walks upward from the lowest view. With footLine at 800 and heights of 300, the tops land at
    // 500, 200 and -100, and the walk ends there, or sooner at the block that opens the screen.
    // Views below the newest are placed whatever the edge is.
    int first = last + 1;
    qreal edge = footLine;
    for (bool isScreenComplete = false; !isScreenComplete && (edge > 0 || first > m_newest);) {
        BlockViewer& view = View(--first);
        edge -= view.height();
        view.setY(edge);
        isScreenComplete = first <= m_newest && view.block->isFirstBlockOfScreen;
    }

    // With the newest at 20, first at 17 and last at 20, the views of 2 to 35 stay.
    ReleaseViewsOutside(first - poolSize, std::max(last, m_newest + poolSize));
    for (const auto& [i, view] : blocksList)
        view->setVisible(i >= first && i <= last);
    newestHeight = View(m_newest).implicitHeight();
}

void BlockColumn::ReleaseViewsOutside(int first, int last)
{
    std::erase_if(blocksList, [=](const auto& entry) {
        const bool isOutside = entry.first < first || entry.first > last;
        if (isOutside)
            Destroy(entry.second);
        return isOutside;
    });
}

} // namespace Zintu
