/*
 * Words the time since a moment and works out ages from birth dates, both measured against
 * `Clock::Current()` and not the system time directly.
 */
#include "config/Config.h"
#include "platform/runtime/Clock.h"

#include <chrono>

namespace Zintu {

namespace {

constexpr int DaysInYear = 365;
constexpr int DaysInMonth = 30;
constexpr int DaysInLongMonth = 31;
constexpr std::chrono::seconds JustNow{6};

QString About(qint64 count, const QString& unit)
{
    return QString("about %1 %2 ago").arg(count).arg(count == 1 ? unit : unit + 's');
}

} // namespace

QString Config::TimeAgo(const QDateTime& time)
{
    using namespace std::chrono;
    const milliseconds span(time.msecsTo(Clock::Current().Now()));
    // Floors towards the past, so a time in the future gives a negative count. It then passes
    // every test below and ends as "just now".
    const qint64 wholeDays = floor<days>(span).count();

    // A begun year counts as a whole one: 400 days are 400 / 365 = 1 with a remainder, hence
    // "about 2 years ago".
    if (wholeDays > DaysInYear)
        return About(wholeDays / DaysInYear + (wholeDays % DaysInYear != 0), "year");
    if (wholeDays > DaysInMonth)
        return About(wholeDays / DaysInMonth + (wholeDays % DaysInLongMonth != 0), "month");
    if (wholeDays > 0)
        return About(wholeDays, "day");
    if (span >= 1h)
        return About(floor<hours>(span).count(), "hour");
    if (span >= 1min)
        return About(floor<minutes>(span).count(), "minute");
    return span < JustNow ? "just now" : About(floor<seconds>(span).count(), "second");
}

QDate Config::ParseDob(const QString& dateText)
{
    const QStringList parts = dateText.split('-');
    // A part that is no number reads as 0, which no date has.
    return parts.size() == 3 ? QDate(parts[2].toInt(), parts[1].toInt(), parts[0].toInt()) : QDate();
}

int Config::GetAgeFromDob(const QString& dateText)
{
    const QDate birth = ParseDob(dateText);
    // The local date, so that an age changes at the user's midnight and not at that of UTC.
    const QDate today = Clock::Current().Now().toLocalTime().date();
    if (!birth.isValid() || birth > today)
        return 0;
    // Lets the days lived run from the first day of year 1 and reads off the year: 0 days stay in
    // year 1, age 0, and 365 days reach year 2, age 1.
    return QDate(1, 1, 1).addDays(birth.daysTo(today)).year() - 1;
}

} // namespace Zintu
