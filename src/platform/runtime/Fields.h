#pragma once

#include <QPointer>
#include <QProperty>
#include <QQmlListProperty>

// These take a type and a name where C++ wants them bare, so neither can stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)

/// A value that QML binds to or sets: a text, a flag, a fill. A start value may follow the name.
#define SHOWN(Type, name, ...)                                                                                         \
    Q_PROPERTY(Type name READ read_##name WRITE write_##name BINDABLE bindable_##name)                                 \
public:                                                                                                                \
    Type read_##name() const                                                                                           \
    {                                                                                                                  \
        return name.value();                                                                                           \
    }                                                                                                                  \
    void write_##name(const Type& value_)                                                                              \
    {                                                                                                                  \
        name.setValue(value_);                                                                                         \
    }                                                                                                                  \
    QBindable<Type> bindable_##name()                                                                                  \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
    QProperty<Type> name = QProperty<Type>(Type{__VA_ARGS__});

/// A collaborator or a template that the scene sets. It reads as null once that is gone.
#define WIRED(Type, name)                                                                                              \
    Q_PROPERTY(Type* name MEMBER name NOTIFY wiringChanged)                                                            \
public:                                                                                                                \
    QPointer<Type> name;

/// Several collaborators that the scene sets, and that live as long as the component.
#define WIRED_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ list_##name CONSTANT)                                                  \
public:                                                                                                                \
    QQmlListProperty<Type> list_##name()                                                                               \
    {                                                                                                                  \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name;

// NOLINTEND(bugprone-macro-parentheses)
