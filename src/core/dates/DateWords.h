#pragma once

#include <QObject>
#include <QQmlEngine>

namespace Zintu {

/// Dates as a screen reader says them.
class DateWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// A date of birth as the user's document keeps it ("5-3-1999") in words ("5 March 1999"); a date that is shown
    /// in another way already, as "5   March   1999", with its blanks made single.
    Q_INVOKABLE static QString Spoken(const QString& dateText);
};

} // namespace Zintu
