#pragma once

#include "platform/runtime/Preferences.h"
#include "platform/services/Result.h"
#include "platform/services/Services.h"

#include <optional>

namespace Zintu {

struct Options;

/// What the app runs in, apart from the clock: the device's preferences and the services that the options choose.
struct Environment {
    /// Makes the folders, fills a new backend and starts every service. An error names what is wrong.
    Result<> Open(const Options& options);

    std::optional<Preferences> preferences;
    Services services;
};

} // namespace Zintu
