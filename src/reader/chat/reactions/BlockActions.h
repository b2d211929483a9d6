#pragma once

#include "community/comments/CommentsScreen.h"
#include "reader/chat/blocks/BlockColumn.h"

namespace Zintu {

/// The menu of a long-pressed bubble: the five reactions, the block's comments, and sharing.
class BlockActions : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(BlockActionsBase)
    SHOWN(QString, blockId) // Empty while the menu is closed.
    SHOWN(int, blockSide)
    SHOWN(qreal, blockY)           // Where the pressed bubble's view is.
    SHOWN(QString, chosenReaction) // The name of the toggle that is on, if one is.
    SHOWN(QString, commentsCountText, "Comment")
    WIRED(Zintu::BlockViewer, tempBlock) // The copy of the bubble.
    WIRED(QQuickItem, blockParent)
    WIRED(Zintu::BlockColumn, column)
    WIRED(Zintu::CommentsScreen, commentsScreen)

public:
    void Show(BlockViewer* blockViewer, QPointF position, int side);
    /// The only way out. It stores the choice, if that is a change.
    Q_INVOKABLE void Hide();

    /// Flips the toggle of this name.
    Q_INVOKABLE void OnReaction(const QString& name);
    Q_INVOKABLE void OnCommentPress();
    void BeckFromComments();
    Q_INVOKABLE void Share();

private:
    void EnableTrigger() { enableToggleTrigger = true; }
    void ApplyChoice();

    QPointer<BlockViewer> targetBlock;
    QPointer<BlockViewer> tempCommentBlock;
    MaybeDocument myreaction;         ///< As it was when the menu opened.
    bool enableToggleTrigger = false; ///< A change of the toggles closes the menu.
};

} // namespace Zintu
