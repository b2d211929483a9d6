/*
 * Holds the transfers that bypass the load queue: pictures from the web or the device, uploads and
 * deletions. They are static and keep what they need in their callbacks, so they depend on no
 * manager. Uploads and deletions end in `Forget`, which keeps the local copy and the cached
 * pictures from outliving the stored file.
 */
#include "config/Config.h"
#include "core/storage/Mirror.h"
#include "core/storage/StorageManager.h"
#include "data/Paths.h"
#include "platform/runtime/Background.h"
#include "platform/runtime/Decoding.h"
#include "platform/services/Bucket.h"
#include "platform/services/Services.h"
#include "platform/services/Web.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace Zintu {

void StorageManager::LoadLiveFileFromURL(const QString& url, Reply<QImage> callback)
{
    const QUrl address(url);
    // `QUrl` gives the scheme in lower case, so an address written with `HTTP` passes too.
    if (address.scheme() != u"http" && address.scheme() != u"https") {
        qWarning() << "Not a web address:" << url;
        return;
    }

    auto deliver = [url, callback = std::move(callback)](const QImage& picture) {
        if (picture.isNull())
            qWarning() << "Not a picture:" << url;
        else
            Notify(callback, picture);
    };
    Services::Current().web->Get(address, [url, deliver = std::move(deliver)](const Result<QByteArray>& result) {
        if (result.Ok())
            RunInBackground([bytes = result.Value()] { return DecodePicture(bytes); }, deliver);
        else
            qWarning() << result.Failure().message << url;
    });
}

void StorageManager::LoadLocalPicture(const QString& filePath, Reply<QImage> callback)
{
    const auto decode = [filePath] {
        QFile file(filePath);
        // A file that cannot be opened gives a null picture, so the callback is answered in this
        // case too.
        return file.open(QIODevice::ReadOnly) ? DecodePicture(file.readAll()) : QImage();
    };
    RunInBackground(decode, std::move(callback));
}

void StorageManager::UploadFile(const QString& filePath, const QString& prefix, Reply<std::optional<QString>> callback)
{
    const QString source = Mirror::Clean(filePath);
    // The prefix `photo` and the file `/tmp/cat.png` give `photo_cat.png`; the folders of the
    // source are left out.
    const QString name = prefix + '_' + QFileInfo(source).fileName();
    const QString destination = Paths::OfUser(Config::UserID, name);
    qInfo().noquote() << destination;
    if (!Mirror::IsInside(destination))
        return Later([callback = std::move(callback)] { Notify(callback, std::nullopt); });

    auto uploaded = [destination, name, callback = std::move(callback)](const Result<>& result) {
        if (!result.Ok()) {
            qWarning() << result.Failure().message;
            return Notify(callback, std::nullopt);
        }
        // Comes before the answer, so that a callback which loads the file at once does not get
        // the old picture from the cache.
        Forget(destination);
        Notify(callback, name);
    };
    Services::Current().bucket->Upload(source, destination, std::move(uploaded));
}

void StorageManager::DeleteFile(const QString& filepath)
{
    if (!Mirror::IsInside(filepath))
        return;
    Services::Current().bucket->Delete(filepath, [filepath](const Result<>& result) {
        if (result.Ok())
            qInfo("File deleted successfully.");
        // Runs after a failed deletion as well; if the file is still in the bucket, a later load
        // can download it again.
        Forget(filepath);
    });
}

} // namespace Zintu
