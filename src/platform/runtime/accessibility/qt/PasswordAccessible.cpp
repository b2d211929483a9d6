/*
 * Answers accessibility queries for a text input that masks its text, reading the item's
 * properties afresh on each call and keeping no copy of them. The factory sees the objects that Qt
 * asks about, gives up those it does not handle by returning null, and puts a watch on each text
 * input whatever its mode. When the echo mode changes, the watch drops the interface made so far,
 * so the next query runs the factory again and chooses by the new mode.
 */
#include "platform/runtime/accessibility/qt/PasswordAccessible.h"

#include <QAccessibleObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace Zintu {

namespace {

constexpr int normalEcho = 0; // TextInput.Normal

/// What QML's `Accessible` says of the item, if it says anything.
const QObject* AttachedTo(const QObject* item)
{
    // Qt Quick makes the attached object a direct child of the item. Its class is private to Qt,
    // so it is matched by name.
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child;
    }
    return nullptr;
}

class PasswordAccessible : public QAccessibleObject,
                           public QAccessibleActionInterface,
                           public QAccessibleTextInterface {
public:
    explicit PasswordAccessible(QQuickItem* field) : QAccessibleObject(field) {}

    // Null once the item is destroyed, which is what isValid() tells. The cast needs no check, as
    // the constructor takes only a QQuickItem.
    QQuickItem* Field() const { return static_cast<QQuickItem*>(object()); }

    // Each base class sits at its own address within the object, so the pointer must be cast to
    // the exact base before it becomes a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QWindow* window() const override { return isValid() ? Field()->window() : nullptr; }
    // As Qt Quick finds the parent of its own nodes: the nearest item that says something to a screen reader.
    QAccessibleInterface* parent() const override
    {
        if (!isValid())
            return nullptr;
        const QQuickItem* content = Field()->window() ? Field()->window()->contentItem() : nullptr;
        // Stops at the window's content item or at an item with no parent, and then the window
        // itself is the parent. Plain layout items between are skipped.
        for (QQuickItem* above = Field()->parentItem(); above; above = above->parentItem()) {
            if (above == content || !above->parentItem())
                break;
            if (AttachedTo(above))
                return QAccessible::queryAccessibleInterface(above);
        }
        return QAccessible::queryAccessibleInterface(window());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QString text(QAccessible::Text type) const override
    {
        const QObject* attached = isValid() ? AttachedTo(Field()) : nullptr;
        switch (type) {
        case QAccessible::Name:
            return Name(attached);
        case QAccessible::Description:
            return attached ? attached->property("description").toString() : QString();
        case QAccessible::Value:
            return Dots();
        default:
            return {};
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.passwordEdit = true;
        state.editable = true;
        state.focusable = true;
        state.focused = Field()->hasActiveFocus();
        // Qt counts the ancestors in both visible and enabled, so a field in a hidden or disabled
        // parent is told as such.
        state.invisible = !Field()->isVisible();
        state.disabled = !Field()->isEnabled();
        state.readOnly = Field()->property("readOnly").toBool();
        return state;
    }

    // As Qt Quick gives it: the position in the window, the size in the item's own units.
    QRect rect() const override
    {
        if (!isValid() || !Field()->window())
            return {};
        const QPoint topLeft = Field()->window()->mapToGlobal(Field()->mapToScene(QPointF(0, 0)).toPoint());
        return {topLeft, Field()->size().toSize()};
    }

    QStringList actionNames() const override { return {setFocusAction()}; }
    void doAction(const QString& name) override
    {
        // Focus is the one action, and other names do nothing. Forcing it also gives focus to the
        // focus scopes around the field.
        if (name == setFocusAction() && isValid())
            Field()->forceActiveFocus(Qt::OtherFocusReason);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text as a screen reader may know it: as many dots as are drawn, and where the cursor is among them.
    void selection(int index, int* start, int* end) const override
    {
        // There is at most one selection, at index 0. With a start of 2 and an end of 5 it gives 2
        // and 5; another index, or an empty selection, gives 0 and 0.
        const int from = Field()->property("selectionStart").toInt();
        const int to = Field()->property("selectionEnd").toInt();
        *start = index == 0 && from != to ? from : 0;
        *end = index == 0 && from != to ? to : 0;
    }
    int selectionCount() const override
    {
        return Field()->property("selectionStart").toInt() != Field()->property("selectionEnd").toInt() ? 1 : 0;
    }
    // The selection can be read here but not changed, so these calls do nothing.
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Field()->property("cursorPosition").toInt(); }
    void setCursorPosition(int position) override { Field()->setProperty("cursorPosition", position); }
    // The end is exclusive: from 2 to 5 gives three places of the masked string.
    QString text(int start, int end) const override { return Dots().mid(start, end - start); }
    int characterCount() const override { return int(Dots().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // Qt Quick withholds the name given to a password field along with its text, so a field that names itself, as
    // the kit's does, is asked directly.
    QString Name(const QObject* attached) const
    {
        // A field that has this property is taken at its word, even when it is empty. The attached
        // name and then the placeholder serve only a field without it.
        if (const QVariant own = Field()->property("accessibleName"); own.isValid())
            return own.toString();
        const QString given = attached ? attached->property("name").toString() : QString();
        return given.isEmpty() ? Field()->property("placeholderText").toString() : given;
    }

    QString Dots() const
    {
        if (!isValid())
            return {};
        // Only the length is read, never the text: a length of 4 repeats the mask character four
        // times.
        const QString dot = Field()->property("passwordCharacter").toString();
        return dot.repeated(Field()->property("length").toInt());
    }
};

QAccessibleInterface* PasswordFactory(const QString&, QObject* object)
{
    auto* field = qobject_cast<QQuickItem*>(object);
    if (!field || !field->inherits("QQuickTextInput"))
        return nullptr;
    // The factory runs again for the same field after each drop, so without this look-up the
    // watches would pile up. The watch goes on before the mode is checked, since a field that is
    // normal now may hide its text later.
    if (!field->findChild<EchoModeWatch*>(QString(), Qt::FindDirectChildrenOnly))
        new EchoModeWatch(field);
    // Null passes the field on to the other factories.
    return field->property("echoMode").toInt() == normalEcho ? nullptr : new PasswordAccessible(field);
}

} // namespace

EchoModeWatch::EchoModeWatch(QObject* field) : QObject(field)
{
    // The text input's class is private to Qt, so its signal is found by property name at run
    // time. The slot is found by its signature as text, which must change along with Forget().
    const QMetaProperty echoMode = field->metaObject()->property(field->metaObject()->indexOfProperty("echoMode"));
    connect(field, echoMode.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("Forget()")));
}

// Deleting by id also takes the interface out of Qt's cache, without which the next query would
// get the old one back. A pointer to it must not be used after a mode change.
void EchoModeWatch::Forget()
{
    // Asking makes one if there is none, which is then dropped as well.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(parent()))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallPasswordAccessible()
{
    QAccessible::installFactory(PasswordFactory);
}

} // namespace Zintu
