/*
 * Gives TryNetwork a callback that emits ready only while this object exists.
 */
#include "core/kit/Reconnect.h"

#include "platform/services/Services.h"

#include <QPointer>

namespace Zintu {

void Reconnect::Press()
{
    TryNetwork([self = QPointer(this)] {
        if (self)
            emit self->ready();
    });
}

} // namespace Zintu
