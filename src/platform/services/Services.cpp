#include "platform/services/Services.h"

#include "platform/services/Device.h"
#include "platform/services/Dialogs.h"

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

} // namespace Zintu
