/*
 * Keeps a table from items to their marks, through which the static queries answer for any item,
 * with false, null or an empty string for one without marks. A guard's presses go from Hold into
 * its queue, and MakeHeld later plays them through Qt's accessible actions, while SetWaits keeps
 * the shared list of waiting guards in step with each guard's flag.
 */
#include "platform/runtime/accessibility/base/Marks.h"

#include "platform/runtime/Stage.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QHash>

namespace Zintu::Accessibility {

namespace {

/// Every marked item's marks. Never freed, so that marks that go as the program ends find it still there.
QHash<const QQuickItem*, Marks*>& Marked()
{
    static auto* marked = new QHash<const QQuickItem*, Marks*>;
    return *marked;
}

} // namespace

Marks::Marks(QQuickItem* item) : m_item(item), m_key(item)
{
    if (item)
        Marked().insert(item, this);
}

Marks::~Marks()
{
    waiting.removeAll(this);
    // Looked up by m_key, as m_item may already be null while the item is being destroyed. Marks
    // made later for the same item take over its entry, which must then stay.
    if (Marked().value(m_key) == this)
        Marked().remove(m_key);
}

Marks* Marks::Of(const QQuickItem* item)
{
    return Marked().value(item);
}

bool Marks::IsCover(const QQuickItem* item)
{
    const Marks* marks = Of(item);
    return marks && marks->m_covers;
}

bool Marks::HidesBeneath(const QQuickItem* item)
{
    const Marks* marks = Of(item);
    return marks && (marks->m_covers || marks->m_opaque);
}

bool Marks::IsHeader(const QQuickItem* item)
{
    const Marks* marks = Of(item);
    return marks && marks->m_header;
}

bool Marks::IsPressable(const QQuickItem* item)
{
    const Marks* marks = Of(item);
    return marks && marks->m_pressable;
}

QString Marks::HoldAction(const QQuickItem* item)
{
    // The innermost item that names an action wins, and the search ends below the Stage.
    for (; item && !qobject_cast<const Stage*>(item); item = item->parentItem()) {
        const Marks* marks = Of(item);
        if (marks && !marks->m_holdAction.isEmpty())
            return marks->m_holdAction;
    }
    return {};
}

QQuickItem* Marks::PressesAs(const QQuickItem* item)
{
    const Marks* marks = Of(item);
    return marks ? marks->m_pressesAs.data() : nullptr;
}

void Marks::Hold(QQuickItem* node, const QString& action)
{
    m_held.append({node, action});
}

bool Marks::SetWaits(bool waits)
{
    // Without this a repeated call would list the guard twice; the result tells the caller whether
    // anything changed.
    if (m_waits == waits)
        return false;
    m_waits = waits;
    if (waits)
        waiting.append(this);
    else
        waiting.removeAll(this);
    return true;
}

void Marks::MakeHeld()
{
    if (!m_item || !m_item->isVisible())
        return DropHeld();
    // A press that starts another wait holds those after it again.
    while (!m_waits && !m_held.isEmpty()) {
        // Taken off the queue before it is pressed, as the press may change the queue. A node that
        // has gone since is skipped.
        const auto [node, action] = m_held.takeFirst();
        QAccessibleInterface* pressed = node ? QAccessible::queryAccessibleInterface(node) : nullptr;
        if (QAccessibleActionInterface* actions = pressed ? pressed->actionInterface() : nullptr)
            actions->doAction(action);
    }
}

} // namespace Zintu::Accessibility
