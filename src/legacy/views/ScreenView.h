#pragma once

#include "legacy/reader/ChapterText.h"
#include "legacy/views/Block.h"

#include <QQmlComponent>

namespace Zintu::Legacy {

/// One page of a chapter: a hidden view for each of its lines, and the scene that goes with them.
class ScreenView : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenViewBase)
    WIRED(QQmlComponent, blockTemplate)
    WIRED(QQuickItem, uIGrid)

public:
    /// The page takes `number` in the chapter's numbering, and its lines those after it.
    void SetData(const Screen& page, int number);
    /// Shows the page without any line, puts its scene into `viewer`, and plays the scene's sound.
    void Show(ImageViewer& viewer);

    int index = 0;
    QList<Block*> blocks;

private:
    void AddBlock(const ScriptLine& line, int number);

    QString sceneImage;
    QString sceneAudio;
};

} // namespace Zintu::Legacy
