/*
 * Opens a menu over a lifted bubble and, on closing, turns the state of the toggles into at most
 * one send, update or delete. Show copies the bubble, notes the user's present reaction and starts
 * the comment count. A toggle press once armed, a share and the return from the comments each end
 * in Hide, which puts the bubble back and applies the choice.
 */
#include "reader/chat/reactions/BlockActions.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "core/manager/AppManager.h"
#include "platform/runtime/Items.h"

namespace Zintu {

namespace {

const QString armingCall = QStringLiteral("EnableTrigger");
constexpr double armingDelay = 0.5;

QString CommentLabel(int count)
{
    if (count == 0)
        return "Comment";
    return QString("Comment <size=35>(%1 %2)</size>").arg(count).arg(count == 1 ? "comment" : "comments");
}

} // namespace

void BlockActions::Show(BlockViewer* blockViewer, QPointF position, int side)
{
    if (isVisible())
        return;
    targetBlock = blockViewer;
    const Block& block = *blockViewer->block;
    blockId = block.blockID;
    blockSide = side;
    blockY = position.y();
    tempBlock = column->NewCopy(*blockViewer, blockParent);
    blockViewer->isLifted = true;
    emit wiringChanged();
    setVisible(true);

    // ApplyChoice compares with this snapshot, not with the block's list as it is when the menu
    // closes.
    myreaction = block.GetMyReaction(Config::UserID);
    const QString name = Fields::TextOrEmpty(myreaction, Config::Reaction);
    chosenReaction = block.script->reactions.value().contains(name) ? name : QString();
    // Until this fires, OnReaction changes the choice but leaves the menu open.
    Invoke(armingCall, armingDelay, [this] { EnableTrigger(); });

    CommentsHandler& comments = *commentsScreen->commentsHandler;
    comments.blockId = block.blockID;
    comments.loadPath = blockViewer->GetBlockPath() + Config::Comments_Ref;
    comments.LoadAndGetCount(Tie([this](int count) { commentsCountText = CommentLabel(count); }));
}

void BlockActions::Hide()
{
    // A pending call would otherwise arm the toggles after the menu has closed, and the next
    // opening would start out armed.
    CancelInvoke(armingCall);
    enableToggleTrigger = false;
    blockId = QString();
    Destroy(std::exchange(tempBlock, nullptr));
    emit wiringChanged();
    // The view may have been destroyed while the menu was open. The pointer is then null, and the
    // choice is dropped.
    if (targetBlock) {
        targetBlock->isLifted = false;
        ApplyChoice();
    }

    commentsCountText = CommentLabel(0);
    commentsScreen->commentsHandler->loadPath = QString();
    // The choice stays until the menu shows again, so that it is not heard turning off as the menu closes.
    setVisible(false);
}

void BlockActions::OnReaction(const QString& name)
{
    // Pressing the toggle that is on clears the choice; another name replaces it, so two are not
    // on together.
    chosenReaction = chosenReaction == name ? QString() : name;
    if (enableToggleTrigger)
        Hide();
}

void BlockActions::OnCommentPress()
{
    tempCommentBlock = column->NewCopy(*tempBlock, commentsScreen->subject);
    commentsScreen->Show([this] { BeckFromComments(); });
    commentsScreen->setVisible(true); // Its list loads by itself.
}

void BlockActions::BeckFromComments()
{
    commentsScreen->setVisible(false);
    Destroy(std::exchange(tempCommentBlock, nullptr));
    Hide();
}

void BlockActions::Share()
{
    AppManager::Instance()->ShareStory();
    Hide();
}

// With "a" stored, an empty choice deletes it and "b" updates it under the same id. With nothing
// stored, "b" is sent. A choice equal to the snapshot, or empty both times, matches no branch and
// writes nothing.
void BlockActions::ApplyChoice()
{
    const QString name = chosenReaction;
    if (name.isEmpty() && myreaction)
        targetBlock->DeleteReactionEvent(*myreaction);
    else if (!name.isEmpty() && !myreaction)
        targetBlock->SendReactionEvent(name);
    else if (myreaction && name != Fields::Text(myreaction, Config::Reaction))
        targetBlock->UpdateReactionEvent(name, Fields::Id(myreaction));
}

} // namespace Zintu
