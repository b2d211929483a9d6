/*
 * Asks for a full name and hands it, trimmed and not empty, to the callback given to `Show`.
 */
#include "accounts/auth/NameUI.h"

#include "data/Callbacks.h"
#include "platform/services/Services.h"

namespace Zintu {

void NameUI::Show(std::function<void(const QString&)> onAnswer)
{
    callback = std::move(onAnswer);
    setVisible(true);
}

// The callback is kept, so pressing again repeats the answer; `NewUserSetup` retries a failed
// write that way.
void NameUI::Next()
{
    const QString name = nameInput.value().trimmed();
    if (name.isEmpty())
        Alert("Error", "Enter full name");
    else
        Notify(callback, name);
}

} // namespace Zintu
