#pragma once

#include "config/script/ScriptLine.h"
#include "data/Callbacks.h"
#include "platform/runtime/SceneComponent.h"
#include "reader/OpenEpisode.h"
#include "reader/chat/progress/Bar.h"
#include "reader/chat/reactions/ReactionWriter.h"
#include "reader/chat/script/BlockParsers.h"

namespace Zintu {

/// Holds the episode's blocks and its cast, and shows the progress bar, which has one segment for each screen.
class ScriptReader : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScriptReaderBase)
    SHOWN(QVariantMap, reactions) // The icon of each reaction, by its name.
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

    /// Calls back once every block's reactions are in and pinned. A block whose read fails counts as having none.
    void LoadReactions(const Notice& callback);
    /// Of the block's reactions.
    QString GetBlockPath(const QString& sceneID, const QString& blockID) const;
    /// Empty for a name without an icon.
    QString GetRactionTexture(const QString& str) const { return reactions.value().value(str).toString(); }
    /// Moves the users' one pin to their best block.
    void ShowUserBestReaction();
    /// The earliest block with the most reactions, of those that only users have a choice for.
    Block* GetBestReactionFromUsers();

    OpenEpisode episode;
    Cast cast;
    BlockList blocksList;
    QList<Bar*> barsList;
    QString bestUserReactionID;
    ReactionWriter reactionWriter;

signals:
    /// What the bubbles have pinned to them may have changed.
    void pinsChanged();

protected:
    void OnCreate() override;

private:
    void initProgressBar();
    void SizeSegments();
};

} // namespace Zintu
