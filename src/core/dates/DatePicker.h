#pragma once

#include "platform/runtime/SceneComponent.h"

#include <QDate>

namespace Zintu {

/// Asks for a date within the last hundred years. Each use has its own, which closes only through `ok`.
class DatePicker : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(DatePickerBase)
    SHOWN(QStringList, daysList)
    SHOWN(QStringList, monthsList)
    SHOWN(QStringList, yearsList)
    // The selected option of each list, from 0.
    SHOWN(int, dayDropdown)
    SHOWN(int, monthDropdown)
    SHOWN(int, yearDropdown)

public:
    /// The phone's local date.
    static QDate Today();
    /// A date as the user's document keeps it: "5-3-1999".
    static QString ToDobText(QDate date) { return date.toString("d-M-yyyy"); }
    static int TotalNumberOfDaysInMonth(int year, int month) { return QDate(year, month, 1).daysInMonth(); }

    void Show(QDate date, std::function<void(QDate)> onChosen);

    Q_INVOKABLE void OnDayChange(int index) { dayDropdown = index; }
    Q_INVOKABLE void OnMonthChange(int index);
    Q_INVOKABLE void OnYearChange(int index);
    Q_INVOKABLE void ok();

private:
    int Year() const { return yearsList.value().value(yearDropdown).toInt(); }
    void InitDays();

    std::function<void(QDate)> callback;
};

} // namespace Zintu
