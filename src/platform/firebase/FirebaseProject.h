#pragma once

#include "platform/services/Settings.h"

namespace Zintu {

/// Where a Firebase project's services are. Only an emulator, named in the environment, is spoken to without TLS.
struct FirebaseProject {
    explicit FirebaseProject(const Settings::Firebase& settings);

    QString id;
    QString apiKey;
    /// What the name of every document begins with.
    QString documentRoot;

    QString firestoreUrl;
    QString identityUrl;
    QString tokenUrl;
    QString objectsUrl;
    QString functionsUrl;
    bool hasAuthEmulator;
};

} // namespace Zintu
