#pragma once

#include "app/Options.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopDialogs.h"
#include "platform/desktop/Journal.h"
#include "platform/services/Auth.h"
#include "platform/services/DocumentStore.h"
#include "platform/services/Services.h"
#include "support/Await.h"
#include "support/Faults.h"
#include "support/TestClock.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace Zintu {
struct Environment;
}

namespace Zintu::Test {

/// A test on a new device with a new embedded backend: the clock, the preferences and every service are `Current`.
/// What the test itself puts and reads goes round the faults, works offline too, and has happened when it returns.
class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    ~DeviceTest() override;

    /// The catalogue folder that fills the backend, such as `SampleCatalogue()`. By default the backend is empty.
    virtual QString CatalogueFolder() { return {}; }
    /// Changes the options before each start.
    virtual void Configure(Options&) {}
    /// Runs after each start, with the services in place.
    virtual void OnStart() {}
    /// Runs before each stop, while the services are still there.
    virtual void OnStop() {}

    void SetUp() override { Start({}); }
    void TearDown() override { Stop(); }

    /// Quits and starts again with these command-line arguments, such as {"--platform", "ios"} or a link.
    void Restart(const QStringList& arguments = {});
    /// The same as another device on the same backend, which is new unless the name was used before.
    /// The test begins on the device "first".
    void RestartAs(const QString& device, const QStringList& arguments = {});

    void Put(const QString& path, const DocumentMap& fields = {});
    void Remove(const QString& path);
    bool Exists(const QString& path) { return Find(path).has_value(); }
    MaybeDocument Find(const QString& path);
    /// The fields of a document that must exist.
    DocumentMap Read(const QString& path);
    /// The documents of a collection, by id.
    QList<Document> List(const QString& collection);

    /// Stores a file in the bucket. One that replaces another counts as newer.
    void PutFile(const QString& path, const QByteArray& content);
    std::optional<QByteArray> FindFile(const QString& path);

    /// Makes an account, which is then signed in. The device must be online.
    AuthUser SignUp(const QString& email = "reader@example.com", const QString& password = "secret-word");

    /// What this device recorded for a service ("analytics", "braze", "appsflyer", "facebook", "haptics", "mail",
    /// "device"), or only what it recorded under one name.
    QList<JournalEntry> Recorded(const QString& service, const QString& name = {}) const;
    QStringList RecordedNames(const QString& service) const;

    /// The alerts since the device started, each as "title: message".
    QStringList Alerts() const;
    /// Shows the `Current` dialog, and answers it: `Press`, `Pick`, `Choose`, `Dismiss`.
    DesktopDialogs& SystemDialogs() const;
    DesktopDevice& ThisDevice() const;
    void SetOnline(bool online) { ThisDevice().SetOnline(online); }

    /// A path in a folder that goes with the test.
    QString TempPath(const QString& name) const { return m_folder.filePath(name); }
    /// Writes a file there, and returns its path.
    QString TempFile(const QString& name, const QByteArray& content) const;
    static QString SampleCatalogue();

    TestClock clock;
    Faults faults;                     ///< Its rules outlast a restart.
    Options options;                   ///< Those of the latest start.
    QList<DialogRequest> dialogsShown; ///< Since the device started, of every kind.

private:
    void Start(const QStringList& arguments);
    void Stop();

    QTemporaryDir m_folder;
    QString m_deviceName = "first";
    std::unique_ptr<Environment> m_environment;
    std::shared_ptr<DocumentStore> m_documents;
    std::shared_ptr<Auth> m_auth;
};

} // namespace Zintu::Test
