/*
 * Passes reaction changes on to the script's writer and keeps the pin in step with the reaction
 * that PinnedReaction picks. UpdateReactionPin sets the icon at once but raises the pin after a
 * delay. It runs when the view is enabled, and again from OnPinsChanged when the outcome differs.
 */
#include "reader/chat/blocks/BlockViewer.h"
#include "reader/chat/script/ScriptReader.h"

namespace Zintu {

namespace {

const QString showPinCall = QStringLiteral("ShowPin");
constexpr double pinDelayWhenShown = 0.3;
constexpr double pinDelayWhenChanged = 0.1;

} // namespace

void BlockViewer::SendReactionEvent(const QString& reaction)
{
    block->script->reactionWriter.Add(*block, reaction);
}

void BlockViewer::UpdateReactionEvent(const QString& reaction, const QString& reactionID)
{
    block->script->reactionWriter.Change(*block, reaction, reactionID);
}

void BlockViewer::DeleteReactionEvent(const DocumentMap& reaction)
{
    block->script->reactionWriter.Delete(*block, reaction);
}

void BlockViewer::UpdateReactionPin(double time)
{
    // A raise still pending from an earlier call would otherwise cut this delay short.
    CancelInvoke(showPinCall);
    const QString reaction = PinnedReaction();
    isPinUp = false;
    pinIcon = block->script->GetRactionTexture(reaction);
    hasPin = !reaction.isEmpty();
    if (hasPin)
        Invoke(showPinCall, time, [this] { ShowPin(); });
}

void BlockViewer::OnEnable()
{
    UpdateReactionPin(pinDelayWhenShown);
}

QString BlockViewer::PinnedReaction() const
{
    if (isCopy)
        return {};
    // The one block that holds the user's best reaction shows it; the others fall back on the
    // admin's or creator's.
    const bool isUsersBest = block->blockID == block->script->bestUserReactionID;
    return isUsersBest ? block->GetOneReaction() : block->AdminOrCreatorBestReaction();
}

void BlockViewer::OnPinsChanged()
{
    const QString reaction = PinnedReaction();
    // hasPin equals isEmpty() exactly when a pin has to appear or go: true and true for a lost
    // reaction, false and false for a new one. Otherwise only a different icon restarts the pin.
    if (hasPin == reaction.isEmpty() || pinIcon != block->script->GetRactionTexture(reaction))
        UpdateReactionPin(pinDelayWhenChanged);
}

} // namespace Zintu
