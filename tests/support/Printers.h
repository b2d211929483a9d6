#pragma once

#include <QDebug>

#include <ostream>

// Lets GoogleTest show Qt's values in its messages.
QT_BEGIN_NAMESPACE

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << QDebug::toString(text).toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << QDebug::toString(value).toStdString();
}

QT_END_NAMESPACE
