/*
 * Offers day, month and year as lists with selected indexes, and builds the date from those
 * indexes on ok. A change of month or year rebuilds the days.
 */
#include "core/dates/DatePicker.h"

#include "platform/runtime/Items.h"

#include <QLocale>

namespace Zintu {

namespace {

constexpr int yearsOffered = 100;

template <typename Name>
QStringList Options(int count, Name name)
{
    QStringList options;
    for (int index = 0; index < count; ++index)
        options.append(name(index));
    return options;
}

} // namespace

QDate DatePicker::Today()
{
    return Clock::Current().Now().toLocalTime().date();
}

void DatePicker::Show(QDate date, std::function<void(QDate)> onChosen)
{
    callback = std::move(onChosen);
    yearDropdown = 0;
    monthDropdown = date.month() - 1;
    dayDropdown = date.day() - 1;
    // The newest year comes first: from 2024 the list runs down to 1925.
    yearsList = Options(yearsOffered, [date](int index) { return QString::number(date.year() - index); });
    monthsList = Options(12, [](int index) { return QLocale().standaloneMonthName(index + 1); });
    // Comes last, because Year reads the list of years and its index.
    InitDays();
}

void DatePicker::OnMonthChange(int index)
{
    monthDropdown = index;
    InitDays();
}

void DatePicker::OnYearChange(int index)
{
    yearDropdown = index;
    InitDays();
}

void DatePicker::ok()
{
    if (const auto onChosen = std::exchange(callback, {}))
        onChosen(QDate(Year(), monthDropdown + 1, dayDropdown + 1));
    Destroy(this);
}

void DatePicker::InitDays()
{
    const int days = TotalNumberOfDaysInMonth(Year(), monthDropdown + 1);
    // Keeps the day within the new month: from 31 to a February of 28 days, index 30 becomes 27.
    dayDropdown = std::min(dayDropdown.value(), days - 1);
    daysList = Options(days, [](int index) { return QString::number(index + 1); });
}

} // namespace Zintu
