#pragma once

#include "platform/embedded/BackendFolder.h"
#include "platform/embedded/Passwords.h"
#include "platform/services/Result.h"

namespace Zintu {

/// Fills a new backend from a catalogue folder (or with nothing, when that is ""), whole or not at all.
/// One that is filled already, or that another process is filling, is left to be what it is.
Result<> FillBackend(const BackendFolder& backend, const QString& catalogueFolder, PasswordCost cost);

} // namespace Zintu
