/*
 * Works out the address of each Firebase service once, when the project is constructed, so a later
 * change to the environment has no effect on it.
 */
#include "platform/firebase/FirebaseProject.h"

namespace Zintu {

namespace {

constexpr auto authEmulator = "FIREBASE_AUTH_EMULATOR_HOST";

/// The service's own address, or the emulator's when `variable` names one.
QString Address(const QString& host, const char* variable, const QString& pathOnEmulator = {})
{
    const QString emulator = qEnvironmentVariable(variable);
    return emulator.isEmpty() ? "https://" + host : "http://" + emulator + pathOnEmulator;
}

QString AuthAddress(const QString& host)
{
    return Address(host, authEmulator, '/' + host);
}

} // namespace

FirebaseProject::FirebaseProject(const Settings::Firebase& settings)
    : id(settings.projectId), apiKey(settings.apiKey),
      documentRoot("projects/" + id + "/databases/(default)/documents"),
      hasAuthEmulator(!qEnvironmentVariableIsEmpty(authEmulator))
{
    const QString region = "us-central1";
    firestoreUrl = Address("firestore.googleapis.com", "FIRESTORE_EMULATOR_HOST") + "/v1/" + documentRoot;
    identityUrl = AuthAddress("identitytoolkit.googleapis.com") + "/v1/accounts";
    tokenUrl = AuthAddress("securetoken.googleapis.com") + "/v1/token";
    objectsUrl = Address("firebasestorage.googleapis.com", "FIREBASE_STORAGE_EMULATOR_HOST") + "/v0/b/" +
                 settings.storageBucket + "/o";
    // In the cloud the region and the project are part of the host, on the emulator part of the
    // path: project "demo" gives "us-central1-demo.cloudfunctions.net" or "/demo/us-central1".
    functionsUrl =
        Address(region + '-' + id + ".cloudfunctions.net", "FUNCTIONS_EMULATOR_HOST", '/' + id + '/' + region);
}

} // namespace Zintu
