/*
 * Keeps local copies of the bucket's files up to date. `Fetch` compares the server's time of
 * change with the stamp kept in the preferences under the file's path, and downloads if they
 * differ or there is no copy. When offline, it makes do with the copy at hand.
 */
#include "core/storage/Mirror.h"

#include "platform/runtime/Background.h"
#include "platform/runtime/Preferences.h"
#include "platform/services/Bucket.h"
#include "platform/services/Device.h"
#include "platform/services/Paths.h"
#include "platform/services/Services.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Zintu::Mirror {

namespace {

bool HasCopy(const QString& path)
{
    return IsInside(path) && QFileInfo(LocalPath(path)).isFile();
}

/// `stamp` is empty when the server did not say which version it has.
void Download(const QString& path, const QString& stamp, const Outcome& done)
{
    Services::Current().bucket->Download(path, LocalPath(path), [=](const Result<>& result) {
        // The stamp is written only after the download has succeeded, so a failed one does not
        // pass for the new version.
        if (result.Ok() && !stamp.isEmpty())
            Preferences::Current().SetString(path, stamp);
        done(result.Ok());
    });
}

} // namespace

QString Clean(QString path)
{
    return path.removeIf([](QChar character) { return character.unicode() < u' '; });
}

bool IsInside(const QString& path)
{
    // Some systems take a backslash for a separator too.
    return IsFilePath(QString(path).replace('\\', '/'));
}

// Joins the two without a check, so `Fetch` and `Forget` ask `IsInside` first.
QString LocalPath(const QString& path)
{
    return Services::Current().device->DataFolder() + '/' + path;
}

void Fetch(const QString& path, Outcome done)
{
    if (!IsInside(path) || !IsOnlineByLastProbe())
        return Later([path, done = std::move(done)] { done(HasCopy(path)); });

    Services::Current().bucket->GetMetadata(
        path, [path, done = std::move(done)](const Result<ObjectMetadata>& metadata) {
            // UTC makes the text independent of the device's time zone, as the stamps are compared
            // letter by letter.
            const QString stamp = metadata.Ok() ? metadata.Value().updated.toUTC().toString(Qt::ISODate) : QString();
            // Failed metadata does not count as a change: an existing copy is used, and a missing
            // one is still downloaded.
            const bool hasChanged = metadata.Ok() && stamp != Preferences::Current().GetString(path);
            if (hasChanged || !HasCopy(path))
                Download(path, stamp, done);
            else
                done(true);
        });
}

void Forget(const QString& path)
{
    if (!IsInside(path))
        return;
    QFile::remove(LocalPath(path));
    Preferences::Current().DeleteKey(path);
}

} // namespace Zintu::Mirror
