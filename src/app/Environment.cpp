#include "app/Environment.h"

#include "app/Options.h"
#include "config/AppState.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/JournalServices.h"
#include "platform/desktop/LocalSignIn.h"
#include "platform/desktop/NetworkWeb.h"
#include "platform/embedded/EmbeddedAuth.h"
#include "platform/embedded/EmbeddedBucket.h"
#include "platform/embedded/EmbeddedDocuments.h"
#include "platform/embedded/EmbeddedFunctions.h"
#include "platform/embedded/EmbeddedMessaging.h"
#include "platform/embedded/EmbeddedWeb.h"
#include "platform/embedded/FillBackend.h"

#include <QDir>

namespace Zintu {

namespace {

void InstallDesktop(Services& services, const Options& options)
{
    const Journal journal(options.dataDir);
    const auto dialogs = std::make_shared<DesktopDialogs>();

    services.device = std::make_shared<DesktopDevice>(options.dataDir, options.platform, !options.offline);
    services.dialogs = dialogs;
    services.web = std::make_shared<NetworkWeb>(*services.device);
    services.analytics = std::make_shared<JournalAnalytics>(journal);
    services.engagement = std::make_shared<JournalEngagement>(journal, services.device->UniqueId());
    services.attribution = std::make_shared<DesktopAttribution>(*services.device, options.link);
    services.facebook = std::make_shared<JournalFacebook>(journal);
    services.google = std::make_shared<LocalGoogleSignIn>(options.dataDir, dialogs);
    services.apple = std::make_shared<LocalAppleSignIn>(options.dataDir, dialogs);
}

void InstallEmbeddedBackend(Services& services, const Options& options)
{
    const Device& device = *services.device;
    const BackendFolder backend{options.backendDir};
    const BucketFolder files(backend.Files());
    const auto mail = std::make_shared<JournalMail>(Journal(options.dataDir));
    const auto push = options.push ? std::optional(EmbeddedMessaging::MessageWith(*options.push)) : std::nullopt;
    const auto messaging = std::make_shared<EmbeddedMessaging>(backend, device, push);

    services.web = std::make_shared<EmbeddedWeb>(files, options.listingPageSize, device, services.web);
    services.auth = std::make_shared<EmbeddedAuth>(backend, options.passwordCost, device, mail);
    services.documents = std::make_shared<EmbeddedDocuments>(backend, device);
    services.bucket = std::make_shared<EmbeddedBucket>(files, device);
    services.functions = std::make_shared<EmbeddedFunctions>(messaging, device);
    services.messaging = messaging;
}

} // namespace

Result<> Environment::Prepare(const Options& options)
{
    if (!options.settings.firebase.projectId.isEmpty())
        return Error{Error::Code::Unavailable, "--config: this build cannot use a \"firebase\" project"};

    // First, so that a bad catalogue is refused before anything is written.
    const Result<> filled = FillBackend({options.backendDir}, options.catalogueDir, options.passwordCost);
    if (!filled.Ok())
        return filled;
    if (!QDir().mkpath(options.dataDir) || !QFileInfo(options.dataDir).isWritable())
        return Error{Error::Code::Denied, options.dataDir + ": the data folder cannot be written"};
    return {};
}

Result<> Environment::Open(const Options& options)
{
    if (const Result<> prepared = Prepare(options); !prepared.Ok())
        return prepared;
    try {
        preferences.emplace(options.dataDir + "/preferences.sqlite");
        services.settings = options.settings;
        InstallDesktop(services, options);
        InstallEmbeddedBackend(services, options);
        AppState::Reset();
        return {};
    } catch (const DatabaseError& error) {
        return Error{Error::Code::Internal, error.what()};
    }
}

} // namespace Zintu
