#pragma once

#include "platform/runtime/Preferences.h"
#include "platform/services/Result.h"
#include "platform/services/Services.h"

#include <optional>

namespace Zintu {

struct Options;

/// What the app runs in, apart from the clock: the device's preferences and the services that the options choose.
struct Environment {
    /// Makes the data folder and fills a new backend, or writes nothing. An error names what is wrong.
    static Result<> Prepare(const Options& options);
    /// Prepares, starts every service, and gives the app's statics their first values.
    Result<> Open(const Options& options);

    std::optional<Preferences> preferences;
    Services services;
};

} // namespace Zintu
