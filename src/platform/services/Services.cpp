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

bool IsOnline()
{
    return Services::Current().device->IsOnline();
}

void TryNetwork(std::function<void()> then)
{
    // How deep the presses that run in the `then` of one that has just asked are: they ask no more.
    static int tried = 0;
    if (tried > 0 || IsOnline())
        return then();
    Services::Current().device->Recheck([then = std::move(then)] {
        ++tried;
        const auto done = qScopeGuard([] { --tried; });
        then();
    });
}

} // namespace Zintu
