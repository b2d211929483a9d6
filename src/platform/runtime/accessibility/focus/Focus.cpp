#include "platform/runtime/accessibility/focus/Focus.h"

#include "platform/runtime/accessibility/scrolling/Scrolling.h"

#include <QAccessible>

namespace Zintu::Accessibility {

namespace {

Focus::Moves moves;
QPointer<QQuickItem> focused;
QPointer<QQuickItem> latestPressed;
QPointer<QQuickItem> latestKeys;
bool moving = false;

} // namespace

bool Focus::Moving()
{
    return moving;
}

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

void Focus::NotePressed(QQuickItem* node, bool byFinger)
{
    latestPressed = node;
    Note(Move::Press);
    if (byFinger)
        moves.finger = moves.press;
}

bool Focus::FingerLast()
{
    return moves.finger != 0 && moves.finger == moves.press && moves.press > moves.focus;
}

void Focus::NoteKeys(QQuickItem* node)
{
    latestKeys = node;
    Note(Move::Keys);
}

void Focus::MoveTo(QQuickItem* node, bool bringIntoSight)
{
    // Qt Quick tells a screen reader of the keys that it gives, as the latest move, or as it gives them here.
    const auto keysJustCame = [node] { return latestKeys == node && moves.keys > std::max(moves.focus, moves.press); };
    bool told = keysJustCame();
    // Not a field, whose keys would bring up the keyboard unasked, nor a row of a wheel, which hands the keys on to
    // each row it turns past and so would tell them all.
    const QList<QQuickItem*> views = ViewsAround(node);
    const bool inAWheel = !views.isEmpty() && KeepsCurrent(views.first());
    if (node->activeFocusOnTab() && !node->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && !inAWheel) {
        moving = true;
        node->forceActiveFocus(Qt::OtherFocusReason);
        moving = false;
        told = told || keysJustCame();
    }
    focused = node;
    Note(Move::Focus);
    if (bringIntoSight)
        BringIntoSight(node);
    if (overhear)
        overhear(node);
    if (told)
        return;
    QAccessibleEvent event(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

} // namespace Zintu::Accessibility
