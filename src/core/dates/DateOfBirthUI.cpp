/*
 * Keeps the date that the picker hands back and shows it as text, until Next or Skip hides the
 * step and sends the answer.
 */
#include "core/dates/DateOfBirthUI.h"

#include "core/dates/DatePicker.h"
#include "platform/runtime/Stage.h"
#include "platform/services/Services.h"

#include <QLocale>

namespace Zintu {

void DateOfBirthUI::Show(std::function<void(const QString&)> onAnswer)
{
    callback = std::move(onAnswer);
    setVisible(true);
}

void DateOfBirthUI::OnDateOfBirthPress()
{
    const auto onChosen = Tie([this](QDate date) {
        dob = date;
        dobText = QString("%1   %2   %3").arg(date.day()).arg(QLocale().monthName(date.month())).arg(date.year());
    });
    Instantiate<DatePicker>(datePicker, Stage::Current().SceneLayer())->Show(DatePicker::Today(), onChosen);
}

void DateOfBirthUI::NextFromDob()
{
    // The date is invalid until one is chosen.
    if (dob.isValid())
        Finish(DatePicker::ToDobText(dob));
    else
        Alert("Error", "Add date of birth");
}

void DateOfBirthUI::Skip()
{
    Finish("");
}

void DateOfBirthUI::Finish(const QString& answer)
{
    setVisible(false);
    // Emptied before the call, so a second press answers nothing and the receiver may call Show
    // again.
    if (const auto onAnswer = std::exchange(callback, {}))
        onAnswer(answer);
}

} // namespace Zintu
