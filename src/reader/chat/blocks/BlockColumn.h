#pragma once

#include "reader/chat/blocks/BlockViewer.h"
#include "reader/chat/script/ScriptReader.h"

#include <map>

namespace Zintu {

/// Stacks the views of the current screen, the newest at the bottom. Only the blocks in sight and a pool around them
/// have views, so that a step costs the same however long the episode or the screen is.
class BlockColumn : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    SHOWN(qreal, footLine) // Where the newest view's lower edge is.
    SHOWN(qreal, newestHeight)
    WIRED(QQmlComponent, leftBlockPrefab)
    WIRED(QQmlComponent, centerBlockPrefab)
    WIRED(QQmlComponent, rightBlockPrefab)
    WIRED(QQuickItem, goesOn) // What a screen reader's press on a line presses.

public:
    /// How many views wait ahead of the reader.
    static constexpr int poolSize = 15;

    void SetData(ScriptReader& script, const OpenEpisode& episode);

    /// Makes the views from block `first` on, which then fetch their files.
    void FillPool(int first);
    /// Makes block `j` the newest one revealed, whether that is a step forward, a step back or a jump.
    void ShowBlock(int j, bool tween);
    /// The view of block `i`, made now if it has none. It may be given up at any later step.
    BlockViewer& View(int i);
    /// A second view of the same block, to be looked at only. It belongs to `parent`.
    BlockViewer* NewCopy(const BlockViewer& view, QQuickItem* parent) const;
    Q_INVOKABLE void UpdateFont();

    std::map<int, BlockViewer*> blocksList; ///< By the position of their blocks in the episode.

signals:
    void tapped(qreal position);
    void longPressed(Zintu::BlockViewer* view);

protected:
    void OnCreate() override;
    void updatePolish() override { Arrange(); }

private:
    BlockViewer* NewView(Block& block, QQuickItem* parent) const;
    BlockViewer* AddNewBlock(int i);
    void FillPoolAfterFrame();
    void Follow(int i, BlockViewer& view, bool tween) const;
    void Arrange();
    void ReleaseViewsOutside(int first, int last);

    ScriptReader* m_script = nullptr;
    OpenEpisode m_episode;
    int m_newest = -1;
    bool m_isPoolDue = false;
    QPropertyNotifier m_followFootLine;
};

} // namespace Zintu
