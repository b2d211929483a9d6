/*
 * Answers requests for bucket objects from files on the device, downloading those that are absent
 * or outdated. `Load` queues the callback, drops a stale copy and then reads or downloads; both
 * ways end in `Finish`, which answers all who wait for that key. File work runs in the background,
 * while `m_waiting` is touched only outside it.
 */
#include "legacy/catalogue/LocalCopies.h"

#include "platform/runtime/Background.h"
#include "platform/runtime/Decoding.h"
#include "platform/runtime/Preferences.h"
#include "platform/services/Device.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"
#include "platform/services/Support.h"
#include "platform/services/Web.h"

#include <QFile>

namespace Zintu::Legacy {

namespace {

// Runs in the background, so it works from the path alone. Texts and gifs come back as bytes.
Result<LoadedFile> ReadCopy(const QString& path)
{
    if (path.endsWith(".mp3") || path.endsWith(".mp4"))
        return LoadedFile{path};
    const Result<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes.Ok())
        return bytes.Failure();
    if (!path.endsWith(".png"))
        return LoadedFile{path, bytes.Value()};
    const QImage picture = DecodePicture(bytes.Value());
    if (picture.isNull())
        return Error{Error::Code::InvalidArgument, "The picture is damaged."};
    return LoadedFile{path, {}, picture};
}

} // namespace

void LocalCopies::Load(const Media& media, CallBack callback)
{
    const QString& key = media.URL;
    m_waiting[key].append(std::move(callback));
    // Three requests for a key in progress make one download and three answers.
    if (m_waiting[key].size() > 1)
        return;
    // Checked before the key becomes part of a path. The answer is put off so that it never comes
    // before `Load` returns.
    if (!IsFilePath(key))
        return Later(m_tether.Tie([this, key] { Finish(key, {}); }));

    const QString path = Services::Current().device->DataFolder() + '/' + key;
    // Has to come before the test for the file, which decides between reading and downloading.
    DropIfStale(key, path);
    QFile::exists(path) ? ReadBack(key, path) : Download(media, path);
}

void LocalCopies::DropIfStale(const QString& key, const QString& path)
{
    if (!filestime.contains(key))
        return;
    Preferences& stamps = Preferences::Current();
    // With stamp 5 and generation 7 the copy goes and the stamp becomes 7. If the download then
    // fails, the absent file makes the next request try again. A copy without a stamp counts as 0.
    if (stamps.GetString(key, "0").toLongLong() < filestime[key])
        QFile::remove(path);
    stamps.SetString(key, QString::number(filestime[key]));
}

void LocalCopies::Download(const Media& media, const QString& path)
{
    const QUrl address = media.GetLink();
    const auto onResponse = m_tether.Tie([this, key = media.URL, path, address](const Result<QByteArray>& response) {
        if (response.Ok())
            return ReadBack(key, path, response.Value());
        qWarning().noquote() << "Error While downloading file" << address.toString() << response.Failure().message;
        Finish(key, {});
    });
    Services::Current().web->Get(address, onResponse);
}

void LocalCopies::ReadBack(const QString& key, const QString& path, const std::optional<QByteArray>& downloaded)
{
    // Writing and reading form one task, so the read never meets a file still to be written. After
    // a failed write nothing is read.
    const auto read = [path, downloaded] {
        const Result<> written = downloaded ? WriteWholeFile(path, *downloaded) : Result<>();
        return written.Ok() ? ReadCopy(path) : written.Failure();
    };
    RunInBackground(read, m_tether.Tie([this, key, path](const Result<LoadedFile>& file) {
        if (!file.Ok())
            qWarning().noquote() << file.Failure().message << path;
        Finish(key, file.Ok() ? MaybeLoaded(file.Value()) : std::nullopt);
    }));
}

void LocalCopies::Finish(const QString& key, const MaybeLoaded& file)
{
    // `take` clears the entry before the callbacks run, so one that asks for the same key again
    // starts a new load.
    for (const CallBack& callback : m_waiting.take(key))
        callback(file);
}

} // namespace Zintu::Legacy
