#pragma once

#include "platform/embedded/DocumentWrites.h"

namespace Zintu {

/// A write that the server has not confirmed yet.
struct PendingWrite : DocumentWrite {
    QString owner; ///< The user who made it; "" for a guest.
    qint64 id = 0; ///< Its place in the queue.
};

} // namespace Zintu
