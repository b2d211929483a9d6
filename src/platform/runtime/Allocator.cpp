#include "platform/runtime/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Zintu {

void ReturnLargeBlocksAtOnce()
{
#if defined(__GLIBC__)
    // A fixed bar also ends the raising. A quarter of a megabyte is a picture of 256 by 256: smaller blocks are many
    // and short-lived, and stay in the heap, where they are cheaper.
    constexpr int largeBytes = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBytes);
#endif
}

} // namespace Zintu
