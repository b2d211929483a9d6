#include "platform/runtime/accessibility/focus/Focus.h"

#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QAccessible>

namespace Zintu::Accessibility {

namespace {

Focus::Moves moves;
QPointer<QQuickItem> focused;
QPointer<QQuickItem> latestPressed;
QPointer<QQuickItem> latestKeys;

} // namespace

const Focus::Moves& Focus::Seen()
{
    return moves;
}

QQuickItem* Focus::Focused()
{
    return focused;
}

QQuickItem* Focus::LatestPressed()
{
    return latestPressed;
}

QQuickItem* Focus::LatestKeys()
{
    return latestKeys;
}

void Focus::Note(Move move)
{
    (move == Move::Focus ? moves.focus : move == Move::Press ? moves.press : moves.keys) = ++moves.count;
}

void Focus::NotePressed(QQuickItem* node)
{
    latestPressed = node;
    Note(Move::Press);
}

void Focus::NoteKeys(QQuickItem* node)
{
    latestKeys = node;
    Note(Move::Keys);
}

void Focus::MoveTo(QQuickItem* node)
{
    // Qt Quick tells a screen reader of the keys that it gives, as the latest move, or as it gives them here.
    const auto keysJustCame = [node] { return latestKeys == node && moves.keys > std::max(moves.focus, moves.press); };
    bool told = keysJustCame();
    // Not a field, whose keys would bring up the keyboard unasked.
    if (node->activeFocusOnTab() && !node->flags().testFlag(QQuickItem::ItemAcceptsInputMethod)) {
        node->forceActiveFocus(Qt::OtherFocusReason);
        told = told || keysJustCame();
    }
    focused = node;
    Note(Move::Focus);
    BringIntoSight(node);
    if (overhear)
        overhear(node);
    if (told)
        return;
    QAccessibleEvent event(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace Zintu::Accessibility
