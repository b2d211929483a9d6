#pragma once

#include "config/Config.h"
#include "platform/runtime/accessibility/ScreenReader.h"
#include "support/Phone.h"

#include <QAccessible>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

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

/// Everything that a screen reader may be told of each node below `node`: its name, description, value and text.
inline void CollectSaid(QAccessibleInterface* node, QStringList& said)
{
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        said.append(node->text(kind));
    if (QAccessibleTextInterface* text = node->textInterface())
        said.append(text->text(0, text->characterCount()));
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index))
            CollectSaid(child, said);
    }
}

/// The first node below `node`, or `node` itself, whose name `fits`, if any.
inline QAccessibleInterface* NodeWhere(QAccessibleInterface* node, const std::function<bool(const QString&)>& fits)
{
    if (fits(node->text(QAccessible::Name)))
        return node;
    for (int index = 0; index < node->childCount(); ++index) {
        QAccessibleInterface* child = node->child(index);
        if (QAccessibleInterface* found = child ? NodeWhere(child, fits) : nullptr)
            return found;
    }
    return nullptr;
}

/// The first node below `node` of that name, if any.
inline QAccessibleInterface* NodeNamed(QAccessibleInterface* node, const QString& name)
{
    return NodeWhere(node, [&](const QString& named) { return named == name; });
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

/// The names in the order heard, keeping only those that are one of `names`.
inline QStringList HeardInOrder(const QStringList& reachable, const QStringList& names)
{
    QStringList heard;
    for (const QString& name : reachable) {
        if (names.contains(name))
            heard.append(name);
    }
    return heard;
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
    /// All that the screen reader may be told of every node in the window.
    QStringList Said()
    {
        QStringList said;
        CollectSaid(Tree(), said);
        return said;
    }
    /// The name of what the screen reader was last moved to.
    QString Focused()
    {
        QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(ScreenReader::Focused());
        return focused ? focused->text(QAccessible::Name) : QString();
    }

    /// Opens the home of a reader who likes mysteries, searched down to one card of "Rain Check", which the strip and
    /// the card above it would otherwise hold too.
    void OpenSearchedHome()
    {
        this->Put("users/" + Config::UserID, {{"categories", "mystery"}});
        this->phone->Open("MenuScene");
        this->phone->Wait(5);
        this->phone->Tap("Search");
        this->phone->Type("Rain");
        this->phone->Press(Qt::Key_Return);
        this->phone->Wait(1);
    }

    /// Presses a node as a screen reader does, with no finger on the screen.
    void PressNode(const QString& name)
    {
        QAccessibleInterface* node = NodeNamed(Tree(), name);
        ASSERT_TRUE(node && node->actionInterface()) << "no \"" << name.toStdString() << "\" to press";
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        this->phone->Wait(0.25);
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
