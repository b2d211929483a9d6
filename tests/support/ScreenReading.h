#pragma once

#include "platform/runtime/ScreenReader.h"
#include "support/Phone.h"

#include <QAccessible>
#include <QStringList>

namespace Zintu::Test {

/// Appends every name below `node` to `names`, in the order of the tree.
inline void Collect(QAccessibleInterface* node, QStringList& names)
{
    if (const QString name = node->text(QAccessible::Name); !name.isEmpty())
        names.append(name);
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            Collect(child, names);
    }
}

/// The text of the first field of that name.
inline QString ValueOf(QAccessibleInterface* node, const QString& name)
{
    if (node->role() == QAccessible::EditableText && node->text(QAccessible::Name) == name)
        return node->text(QAccessible::Value);
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (const QString value = child ? ValueOf(child, name) : QString(); !value.isNull())
            return value;
    }
    return {};
}

/// A test with a screen reader listening. Qt Quick makes some accessible names only while one is.
template <typename Base>
class WithScreenReader : public Base {
protected:
    void SetUp() override
    {
        QAccessible::setActive(true);
        Base::SetUp();
    }
    void TearDown() override
    {
        Base::TearDown();
        QAccessible::setActive(false);
    }

    QAccessibleInterface* Tree() { return QAccessible::queryAccessibleInterface(&this->phone->Window()); }
    /// Every name in the window's accessibility tree, in order; the first is the window's title.
    QStringList Reachable()
    {
        QStringList names;
        Collect(Tree(), names);
        return names;
    }
    /// The name of what the screen reader was last moved to.
    QString Focused()
    {
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        return focused ? focused->text(QAccessible::Name) : QString();
    }

    void Walk(const QStringList& labels)
    {
        for (const QString& label : labels) {
            this->phone->Tap(label);
            this->phone->Wait(1);
        }
    }
};

} // namespace Zintu::Test
