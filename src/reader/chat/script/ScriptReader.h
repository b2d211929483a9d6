#pragma once

#include "config/script/ScriptLine.h"
#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "reader/chat/progress/Bar.h"
#include "reader/chat/script/BlockParsers.h"

namespace Zintu {

/// Holds the episode's blocks and its cast, and shows the progress bar, which has one segment for each screen.
class ScriptReader : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScriptReaderBase)
    WIRED(QQuickItem, progressBarParent)
    WIRED(QQmlComponent, bar)

public:
    using Block = Zintu::Block;
    using Line = ScriptLine;

    /// Comes before the blocks, whose sides it decides.
    void ReadAvatarsColors(const QString& text) { cast = Cast::Parse(text); }
    void ReadBlocks(const QList<SceneDocuments>& sceneList, const Notice& onLoaded);
    void ReadScript(const QString& script, const Notice& onLoaded);

    int BlockCount() const { return int(blocksList.size()); }

    Cast cast;
    BlockList blocksList;
    QList<Bar*> barsList;

protected:
    void OnCreate() override;

private:
    void initProgressBar();
    void SizeSegments();
};

} // namespace Zintu
