/*
 * Runs an Environment on temporary folders, and gives tests direct access to the backend behind
 * it. Start opens the environment, keeps the real document store and accounts, and then lets
 * `faults` wrap the services that the app uses. Stop undoes this in reverse, and the restarts are
 * a Stop followed by a Start. Reads of files, documents and records settle first, so that they see
 * the outcome of work already under way.
 */
#include "support/DeviceTest.h"

#include "app/Environment.h"
#include "platform/embedded/BackendFolder.h"
#include "platform/embedded/BucketFolder.h"
#include "platform/services/Support.h"

namespace Zintu::Test {

namespace {

// Opens the bucket's folder directly instead of using services.bucket, so neither rules nor
// recorded requests are involved. It needs the options of a finished Start.
BucketFolder FilesOf(const Options& options)
{
    return BucketFolder(BackendFolder{options.backendDir}.Files());
}

/// A device that did not start ends its test at once, as nothing after that could work.
template <typename T>
T Required(const Result<T>& result)
{
    if (!result.Ok())
        throw std::runtime_error(result.Failure().message.toStdString());
    return result.Value();
}

} // namespace

// The constructor and destructor are defined here because the header only declares Environment,
// and unique_ptr needs the complete type to delete it.
DeviceTest::DeviceTest() = default;

DeviceTest::~DeviceTest() = default;

void DeviceTest::Restart(const QStringList& arguments)
{
    RestartAs(m_deviceName, arguments);
}

void DeviceTest::RestartAs(const QString& device, const QStringList& arguments)
{
    // The old device stops under its old name, so OnStop still sees its state. The name then picks
    // the data folder: "second" gets devices/second, while the backend folder stays the same.
    Stop();
    m_deviceName = device;
    Start(arguments);
}

void DeviceTest::Start(const QStringList& arguments)
{
    const QStringList folders{"--data-dir", TempPath("devices/" + m_deviceName), "--backend", TempPath("backend")};
    options = Required(ParseOptions(folders + arguments));
    options.catalogueDir = CatalogueFolder();
    options.passwordCost = PasswordCost::Cheapest;
    // Comes after the settings above, so a test can override them, but before the environment
    // opens, so that its changes count.
    Configure(options);

    // Kept in a local until it has opened. If Required throws, m_environment stays null and the
    // Stop in TearDown returns at once.
    auto environment = std::make_unique<Environment>();
    Required(environment->Open(options));
    m_environment = std::move(environment);
    // These pointers must be copied before Wrap replaces them in the services. Otherwise Put, Find
    // and SignUp would be recorded, and would fail or hang under the test's own rules.
    m_documents = m_environment->services.documents;
    m_auth = m_environment->services.auth;
    faults.Wrap(m_environment->services);

    dialogsShown.clear();
    QObject::connect(&SystemDialogs(), &DesktopDialogs::requested,
                     [this](const DialogRequest& request) { dialogsShown.append(request); });
    OnStart();
}

// Does nothing when no environment is open. Work under way settles before the postponed answers
// are dropped, and those go while the environment that their callbacks may refer to still exists.
void DeviceTest::Stop()
{
    if (!m_environment)
        return;
    OnStop();
    Settle();
    faults.DropAnswers();
    m_documents.reset();
    m_auth.reset();
    m_environment.reset();
}

void DeviceTest::Put(const QString& path, const DocumentMap& fields)
{
    ValueOf(Await([&](auto answer) { m_documents->Set(path, fields, answer); }));
}

void DeviceTest::Remove(const QString& path)
{
    ValueOf(Await([&](auto answer) { m_documents->Delete(path, answer); }));
}

MaybeDocument DeviceTest::Find(const QString& path)
{
    Settle(); // A chain of writes may still be under way.
    return ValueOf(Await<MaybeDocument>([&](auto answer) { m_documents->Get(path, Source::ServerOrCache, answer); }));
}

DocumentMap DeviceTest::Read(const QString& path)
{
    const MaybeDocument document = Find(path);
    // A missing document fails the test without ending it, and the caller receives an empty map.
    EXPECT_TRUE(document) << "There is no document " << path.toStdString();
    return document.value_or(DocumentMap());
}

QList<Document> DeviceTest::List(const QString& collection)
{
    Settle();
    return ValueOf(
        Await<QList<Document>>([&](auto answer) { m_documents->Run({collection}, Source::ServerOrCache, answer); }));
}

void DeviceTest::PutFile(const QString& path, const QByteArray& content)
{
    ValueOf(FilesOf(options).Write(path, content));
}

std::optional<QByteArray> DeviceTest::FindFile(const QString& path)
{
    Settle();
    const Result<QByteArray> content = FilesOf(options).Read(path);
    // Any failed read gives nullopt, not just that of a missing file.
    return content.Ok() ? std::optional(content.Value()) : std::nullopt;
}

AuthUser DeviceTest::SignUp(const QString& email, const QString& password)
{
    return ValueOf(Await<AuthUser>([&](auto answer) { m_auth->CreateUser(email, password, answer); }));
}

QList<JournalEntry> DeviceTest::Recorded(const QString& service, const QString& name) const
{
    Settle();
    // Read from the current data folder, so after RestartAs the entries of the earlier device are
    // out of view.
    QList<JournalEntry> entries = Journal(options.dataDir).Entries();
    // An empty name lets each entry of the service through.
    entries.removeIf(
        [&](const JournalEntry& entry) { return entry.service != service || (!name.isEmpty() && entry.name != name); });
    return entries;
}

QStringList DeviceTest::RecordedNames(const QString& service) const
{
    QStringList names;
    for (const JournalEntry& entry : Recorded(service))
        names.append(entry.name);
    return names;
}

QStringList DeviceTest::Alerts() const
{
    Settle();
    QStringList alerts;
    for (const DialogRequest& request : dialogsShown) {
        if (request.kind == "alert")
            alerts.append(request.title + ": " + request.message);
    }
    return alerts;
}

DesktopDialogs& DeviceTest::SystemDialogs() const
{
    // The cast is unchecked and relies on the environment supplying the desktop kind. Fetch the
    // reference again after a restart, since the services are replaced.
    return static_cast<DesktopDialogs&>(*m_environment->services.dialogs);
}

DesktopDevice& DeviceTest::ThisDevice() const
{
    return static_cast<DesktopDevice&>(*m_environment->services.device);
}

QString DeviceTest::TempFile(const QString& name, const QByteArray& content) const
{
    ValueOf(WriteWholeFile(TempPath(name), content));
    return TempPath(name);
}

QString DeviceTest::SampleCatalogue()
{
    // Parsing no arguments yields the default folder. It does not read `options`, so
    // CatalogueFolder may call this while Start is still filling them.
    return Required(ParseOptions({})).catalogueDir;
}

} // namespace Zintu::Test
