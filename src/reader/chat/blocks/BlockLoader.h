#pragma once

#include "reader/chat/blocks/BlockViewer.h"

namespace Zintu {

/// Shows itself for as long as a block's pictures are on their way.
class BlockLoader : public Zintu::SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    void CheckBlock(BlockViewer* view);
    void Hide();

signals:
    /// The reader can step on to the block.
    void loaded();

protected:
    void OnFrame(double) override;

private:
    QPointer<BlockViewer> m_view;
};

} // namespace Zintu
