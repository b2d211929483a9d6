#pragma once

namespace Zintu {

/// Makes a field that hides what is typed (a text input whose echo mode is not normal) tell a screen reader its name
/// and the dots that it draws, never the text itself: the accessibility bus is open to every program of the desktop.
/// Runs before the first window is made, since the first accessibility factory to answer for an object wins.
void InstallPasswordAccessible();

} // namespace Zintu
