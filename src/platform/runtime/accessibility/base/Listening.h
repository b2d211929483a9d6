#pragma once

namespace Zintu::Accessibility {

/// Whether a screen reader is listening. Without one, the layer does nothing on frames, presses or covers.
bool IsOn();

/// Follows Qt as it says that a screen reader comes or goes, as tests make it say. Runs before the first window is
/// made.
void FollowListening();

} // namespace Zintu::Accessibility
