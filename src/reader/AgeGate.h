#pragma once

#include "data/Callbacks.h"
#include "platform/services/DocumentStore.h"
#include "reader/EpisodeLoadingScreen.h"

namespace Zintu {

/// Keeps a story with a minimum age from readers who are too young, or whose age is not known.
/// Calls `onPassed` when reading may go on, and `onDeclined` when the reader chooses to go back.
/// In every other case it changes the scene itself. Its questions lie over the reader's loading `cover`.
void RunAgeGate(const DocumentMap& storyData, const QPointer<EpisodeLoadingScreen>& cover, const Notice& onPassed,
                const Notice& onDeclined);

} // namespace Zintu
