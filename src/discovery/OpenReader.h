#pragma once

namespace Zintu {

/// Loads the reading scene, or says so when the reading position is incomplete.
void OpenReader();

} // namespace Zintu
