#include "platform/embedded/FillBackend.h"

#include "platform/embedded/BucketFolder.h"
#include "platform/embedded/Catalogue.h"
#include "platform/embedded/DocumentTable.h"
#include "platform/runtime/Database.h"

#include <QDir>
#include <QLockFile>
#include <QScopeGuard>

#include <filesystem>

namespace Zintu {

namespace {

namespace fs = std::filesystem;

/// The documents are put in place last, so that their file says that all the rest is there.
bool IsFilled(const BackendFolder& backend)
{
    return QFile::exists(backend.Documents());
}

fs::path PathOf(const QString& file)
{
    return QFileInfo(file).filesystemAbsoluteFilePath();
}

/// Has `transfer(from, to)` bring each file below one folder to its place below another.
template <typename Transfer>
void TransferFiles(const QString& from, const QString& to, Transfer transfer)
{
    fs::create_directories(PathOf(to));
    for (const QString& path : BucketFolder(from).Paths()) {
        const fs::path target = PathOf(to + '/' + path);
        fs::create_directories(target.parent_path());
        transfer(PathOf(from + '/' + path), target);
    }
}

void WriteDatabases(const Catalogue& catalogue, const BackendFolder& backend, PasswordCost cost)
{
    Database documents(backend.Documents());
    documents.Transaction([&] {
        DocumentTable::Create(documents);
        for (const auto& [path, fields] : catalogue.documents.asKeyValueRange())
            DocumentTable::Store(documents, path, fields);
    });

    Database accounts(backend.Accounts());
    accounts.Transaction([&] {
        AccountTable::Create(accounts);
        for (const PasswordAccount& account : catalogue.accounts) {
            if (const Result<AuthUser> added = AccountTable::Add(accounts, account, cost); !added.Ok())
                throw DatabaseError(added.Failure().message);
        }
    });
}

/// Builds the backend in a folder aside, where a failure harms nothing, and then moves it in.
void Build(const Catalogue& catalogue, const BackendFolder& backend, PasswordCost cost)
{
    const BackendFolder aside{backend.root + "/.filling"};
    const auto clear = [&] { QDir(aside.root).removeRecursively(); };
    const auto cleared = qScopeGuard(clear);
    clear(); // A process that was killed may have left one.

    fs::create_directories(PathOf(aside.root));
    WriteDatabases(catalogue, aside, cost);
    if (!catalogue.filesFolder.isEmpty())
        TransferFiles(catalogue.filesFolder, aside.Files(), [](auto from, auto to) { fs::copy_file(from, to); });

    TransferFiles(aside.Files(), backend.Files(), [](auto from, auto to) { fs::rename(from, to); });
    fs::rename(PathOf(aside.Accounts()), PathOf(backend.Accounts()));
    fs::rename(PathOf(aside.Documents()), PathOf(backend.Documents()));
}

} // namespace

Result<> FillBackend(const BackendFolder& backend, const QString& catalogueFolder, PasswordCost cost)
{
    if (IsFilled(backend))
        return {};
    const Result<Catalogue> catalogue = catalogueFolder.isEmpty() ? Catalogue() : ReadCatalogue(catalogueFolder);
    if (!catalogue.Ok())
        return catalogue.Failure();

    QLockFile lock(backend.root + "/.filling.lock");
    lock.setStaleLockTime(0); // Stale only once its process is gone, however long the filling takes.
    if (!QDir().mkpath(backend.root) || !lock.lock())
        return Error{Error::Code::Denied, backend.root + ": the backend's folder cannot be written"};

    try {
        if (!IsFilled(backend))
            Build(catalogue.Value(), backend, cost);
        return {};
    } catch (const std::runtime_error& error) {
        return Error{Error::Code::Internal, error.what()};
    }
}

} // namespace Zintu
