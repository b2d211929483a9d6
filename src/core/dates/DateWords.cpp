#include "core/dates/DateWords.h"

#include "config/Config.h"

#include <QLocale>

namespace Zintu {

QString DateWords::Spoken(const QString& dateText)
{
    const QDate date = Config::ParseDob(dateText);
    // Every text of the app is in English.
    return date.isValid() ? QLocale(QLocale::English).toString(date, "d MMMM yyyy") : dateText.simplified();
}

} // namespace Zintu
