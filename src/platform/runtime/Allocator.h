#pragma once

namespace Zintu {

/// Has the C library give large blocks, such as decoded pictures, back to the system as soon as they are freed. By
/// default it raises that bar to the largest block freed so far, and then keeps every later picture's pages in its
/// heap, which grows with each scene that is left. Call it first thing in `main`.
void ReturnLargeBlocksAtOnce();

} // namespace Zintu
