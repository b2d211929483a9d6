#pragma once

#include "platform/embedded/DocumentWrites.h"

namespace Zintu {

/// What the server's transforms left in the fields of the documents that a write changed.
struct Applied {
    DocumentMap fields; ///< Of the document written.
    DocumentMap tally;  ///< Of the document tallied with it.
};

/// A write that the server has not confirmed yet.
struct PendingWrite : DocumentWrite {
    QString owner; ///< The user who made it; "" for a guest.
    qint64 id = 0; ///< Its place in the queue.
};

} // namespace Zintu
