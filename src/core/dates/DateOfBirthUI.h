#pragma once

#include "platform/runtime/SceneComponent.h"

#include <QDate>

namespace Zintu {

/// The sign-up step that asks for the date of birth.
class DateOfBirthUI : public Zintu::SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(DateOfBirthUIBase)
    SHOWN(QString, dobText) // Empty until a date is chosen.
    WIRED(QQmlComponent, datePicker)

public:
    /// `onAnswer` receives a text such as "5-3-1999", or "" when the user skips the question.
    void Show(std::function<void(const QString&)> onAnswer);

    Q_INVOKABLE void OnDateOfBirthPress();
    Q_INVOKABLE void NextFromDob();
    Q_INVOKABLE void Skip();

private:
    void Finish(const QString& answer);

    QDate dob;
    std::function<void(const QString&)> callback;
};

} // namespace Zintu
