/*
 * Makes the folders the app needs, then fills one set of services in two layers: the desktop
 * implementations first, and a backend on top of them. One setting picks the backend: with a
 * Firebase project id it is Firebase, and with an empty one it is the embedded backend. The order
 * is fixed, because both backends use the device of the first layer, and the embedded one also
 * takes over the web service it finds there. Failures come back as results, including a
 * DatabaseError thrown on the way.
 */
#include "app/Environment.h"

#include "app/Options.h"
#include "config/AppState.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/JournalServices.h"
#include "platform/desktop/LaunchMessaging.h"
#include "platform/desktop/LocalSignIn.h"
#include "platform/desktop/NetworkWeb.h"
#include "platform/embedded/EmbeddedAuth.h"
#include "platform/embedded/EmbeddedBucket.h"
#include "platform/embedded/EmbeddedDocuments.h"
#include "platform/embedded/EmbeddedFunctions.h"
#include "platform/embedded/EmbeddedMessaging.h"
#include "platform/embedded/EmbeddedWeb.h"
#include "platform/embedded/FillBackend.h"
#include "platform/firebase/FirebaseAuth.h"
#include "platform/firebase/FirebaseBucket.h"
#include "platform/firebase/FirebaseFunctions.h"
#include "platform/firebase/FirebaseSession.h"
#include "platform/firebase/Reachability.h"
#include "platform/firebase/documents/FirebaseDocuments.h"

#include <QDir>

namespace Zintu {

namespace {

bool UsesFirebase(const Options& options)
{
    return !options.settings.firebase.projectId.isEmpty();
}

std::optional<PushMessage> OpeningMessage(const Options& options)
{
    return options.push ? std::optional(EmbeddedMessaging::MessageWith(*options.push)) : std::nullopt;
}

void InstallDesktop(Services& services, const Options& options)
{
    const Journal journal(options.dataDir);
    const auto dialogs = std::make_shared<DesktopDialogs>();

    // The device comes first, because the web, engagement and attribution services below are built
    // from it.
    services.device = std::make_shared<DesktopDevice>(options.dataDir, options.platform, !options.offline);
    services.dialogs = dialogs;
    services.web = std::make_shared<NetworkWeb>(*services.device);
    services.analytics = std::make_shared<JournalAnalytics>(journal);
    services.engagement = std::make_shared<JournalEngagement>(journal, services.device->UniqueId());
    services.attribution = std::make_shared<DesktopAttribution>(*services.device, options.link);
    services.facebook = std::make_shared<JournalFacebook>(journal);

    // A real project would never take the local chooser's word.
    const bool offersChooser = !UsesFirebase(options) || FirebaseProject(options.settings.firebase).hasAuthEmulator;
    // A null pointer stands for having no chooser.
    services.google = std::make_shared<LocalGoogleSignIn>(options.dataDir, offersChooser ? dialogs : nullptr);
    services.apple = std::make_shared<LocalAppleSignIn>(options.dataDir, offersChooser ? dialogs : nullptr);
}

void InstallEmbeddedBackend(Services& services, const Options& options)
{
    const Device& device = *services.device;
    const BackendFolder backend{options.backendDir};
    const BucketFolder files(backend.Files());
    const auto mail = std::make_shared<JournalMail>(Journal(options.dataDir));
    // One object is both services.messaging and what EmbeddedFunctions is given, so the two work
    // on the same messaging state.
    const auto messaging = std::make_shared<EmbeddedMessaging>(backend, device, OpeningMessage(options));

    // The web service of InstallDesktop is passed in before the assignment replaces it, so this
    // must run after InstallDesktop.
    services.web = std::make_shared<EmbeddedWeb>(files, options.listingPageSize, device, services.web);
    services.auth = std::make_shared<EmbeddedAuth>(backend, options.passwordCost, device, mail);
    services.documents = std::make_shared<EmbeddedDocuments>(backend, device);
    services.bucket = std::make_shared<EmbeddedBucket>(files, device);
    services.functions = std::make_shared<EmbeddedFunctions>(messaging, device);
    services.messaging = messaging;
}

void InstallFirebaseBackend(Services& services, const Options& options)
{
    // The cast holds only because InstallDesktop put a DesktopDevice here. With another kind of
    // device it would be undefined behaviour.
    auto& device = static_cast<DesktopDevice&>(*services.device);
    const FirebaseProject project(options.settings.firebase);
    const auto session = std::make_shared<FirebaseSession>(project, device, options.requestTimeout);
    // With the offline option no Reachability is made, so nothing here reports to SetOnline.
    if (!options.offline) {
        auto* reachability = new Reachability(session->http, project.firestoreUrl);
        QObject::connect(reachability, &Reachability::changed, &device, &DesktopDevice::SetOnline);
        // The QPointer turns null when the Reachability object is destroyed. A recheck after that
        // calls `then` at once, so its caller still gets an answer and no dead object is touched.
        device.SetRecheck([reachability = QPointer(reachability)](const std::function<void()>& then) {
            if (!reachability)
                return then();
            reachability->Recheck(then);
        });
    }

    services.auth = std::make_shared<FirebaseAuth>(session);
    services.documents = std::make_shared<FirebaseDocuments>(session, device);
    services.bucket = std::make_shared<FirebaseBucket>(session);
    services.functions = std::make_shared<FirebaseFunctions>(session);
    services.messaging = std::make_shared<LaunchMessaging>(OpeningMessage(options));
}

} // namespace

Result<> Environment::Prepare(const Options& options)
{
    // The data folder first, so that a bad one is refused before the backend is filled. Those of its folders that are
    // made here go again when the backend is refused, so that a bad catalogue leaves nothing either.
    QStringList made;
    // Walks up from the data folder to the first folder that exists. With only /a there, /a/b/c
    // gives /a/b/c and then /a/b: deepest first, which is the order that rmdir needs.
    for (QFileInfo folder(options.dataDir); !folder.exists(); folder.setFile(folder.absolutePath()))
        made += folder.absoluteFilePath();
    const auto refuse = [&](Result<> refusal) {
        // rmdir removes only empty folders, so one that has something in it stays.
        for (const QString& folder : std::as_const(made))
            QDir().rmdir(folder);
        return refusal;
    };
    if (!QDir().mkpath(options.dataDir) || !QFileInfo(options.dataDir).isWritable())
        return refuse(Error{Error::Code::Denied, options.dataDir + ": the data folder cannot be written"});
    if (!UsesFirebase(options)) {
        if (Result<> filled = FillBackend({options.backendDir}, options.catalogueDir, options.passwordCost);
            !filled.Ok())
            return refuse(filled);
    }
    return {};
}

Result<> Environment::Open(const Options& options)
{
    // A refusal returns before the preferences or any service is touched.
    if (Result<> prepared = Prepare(options); !prepared.Ok())
        return prepared;
    // Only a DatabaseError becomes an error result. What was set before the throw stays set, so
    // the environment is not to be used after an error.
    try {
        preferences.emplace(options.dataDir + "/preferences.sqlite");
        services.settings = options.settings;
        InstallDesktop(services, options);
        UsesFirebase(options) ? InstallFirebaseBackend(services, options) : InstallEmbeddedBackend(services, options);
        AppState::Reset();
        return {};
    } catch (const DatabaseError& error) {
        return Error{Error::Code::Internal, error.what()};
    }
}

} // namespace Zintu
