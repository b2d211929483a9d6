#pragma once

#include "core/dates/DateOfBirthUI.h"

namespace Zintu::Legacy {

/// The pop-up's first step of signing up. It asks for the date of birth, and no step follows it.
class SignUpUI : public Zintu::DateOfBirthUI {
    Q_OBJECT
    QML_NAMED_ELEMENT(SignUpUIBase)

public:
    Q_INVOKABLE void NextFromDob()
    {
        if (dobText.value().isEmpty())
            DateOfBirthUI::NextFromDob();
    }
};

} // namespace Zintu::Legacy
