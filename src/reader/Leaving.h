#pragma once

#include "data/Callbacks.h"

namespace Zintu {

/// A reader's way of saving its progress, which calls back when that is done.
using SaveStep = std::function<void(Notice onSaved)>;

/// Covers the scene and saves, then calls `leave` once: when the save is done, or at once without a network.
void SaveAndThen(const SaveStep& save, const Notice& leave);

/// The way from either reader back to the menu.
void LeaveForMenu(const SaveStep& save);

} // namespace Zintu
