#pragma once

#include "platform/desktop/Links.h"
#include "platform/embedded/Passwords.h"
#include "platform/services/Device.h"
#include "platform/services/Result.h"
#include "platform/services/Settings.h"

#include <QStringList>

#include <chrono>
#include <optional>

namespace Zintu {

/// How the app is started: what the command line and the settings file say.
struct Options {
    QString dataDir;
    QString backendDir;
    QString catalogueDir; ///< With "", a new backend stays empty.
    Settings settings;
    Platform platform = Platform::Desktop;
    QString scene = "LoginScene";
    bool offline = false;
    std::optional<QVariantMap> push;
    std::optional<IncomingLink> link;
    QString help; ///< When it is not empty, the app only prints it.

    // No option changes these; tests do.
    PasswordCost passwordCost = PasswordCost::Interactive;
    int listingPageSize = 1000;
    std::chrono::milliseconds requestTimeout{15'000};
};

/// Reads the arguments that follow the program's name, and writes nothing. An error names what is wrong.
Result<Options> ParseOptions(const QStringList& arguments);

} // namespace Zintu
