#include "platform/services/Services.h"

#include "platform/services/Device.h"
#include "platform/services/Dialogs.h"

#include <QScopeGuard>

namespace Zintu {

namespace {
Services* current = nullptr;
}

Services::Services()
{
    Q_ASSERT(!current);
    current = this;
}

Services::~Services()
{
    current = nullptr;
}

Services& Services::Current()
{
    Q_ASSERT(current);
    return *current;
}

void Alert(const QString& title, const QString& message)
{
    Services::Current().dialogs->Alert(title, message);
}

bool IsOnlineByLastProbe()
{
    return Services::Current().device->IsOnline();
}

void TryNetwork(std::function<void()> then, std::function<void()> otherwise)
{
    // How deep the presses that run in the answer of one that has just asked are: they ask no more.
    static int tried = 0;
    const auto go = [then = std::move(then), otherwise = std::move(otherwise)] {
        if (otherwise && !IsOnlineByLastProbe())
            return otherwise();
        then();
    };
    if (tried > 0 || IsOnlineByLastProbe())
        return go();
    Services::Current().device->Recheck([go] {
        ++tried;
        const auto done = qScopeGuard([] { --tried; });
        go();
    });
}

} // namespace Zintu
