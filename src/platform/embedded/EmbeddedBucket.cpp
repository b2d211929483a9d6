/*
 * Moves whole files between the device and the bucket's folder. Each operation is a function of a
 * `BucketFolder` that `Request` runs in the background, or turns down when the device is offline.
 */
#include "platform/embedded/EmbeddedBucket.h"

#include "platform/services/Device.h"
#include "platform/services/Support.h"

namespace Zintu {

template <typename T, typename Work>
void EmbeddedBucket::Request(Work work, Answer<T> answer)
{
    if (!m_device.IsOnline())
        return AnswerLater(std::move(answer), OfflineError());
    // The job gets its own copy of the folder, so it doesn't depend on this object while it runs.
    RunInBackground([work, files = m_files] { return work(files); }, std::move(answer));
}

void EmbeddedBucket::GetMetadata(const QString& path, Answer<ObjectMetadata> answer)
{
    Request([path](const BucketFolder& files) { return files.Metadata(path); }, std::move(answer));
}

void EmbeddedBucket::Download(const QString& path, const QString& localFile, Answer<> answer)
{
    const auto download = [path, localFile](const BucketFolder& files) {
        const Result<QByteArray> content = files.Read(path);
        // When the read fails, the local file is not touched.
        return content.Ok() ? WriteWholeFile(localFile, content.Value()) : content.Failure();
    };
    Request(download, std::move(answer));
}

void EmbeddedBucket::Upload(const QString& localFile, const QString& path, Answer<> answer)
{
    const auto upload = [path, localFile](const BucketFolder& files) {
        const Result<QByteArray> content = ReadWholeFile(localFile);
        // An unreadable local file likewise leaves the stored object as it was.
        return content.Ok() ? files.Write(path, content.Value()) : content.Failure();
    };
    Request(upload, std::move(answer));
}

void EmbeddedBucket::Delete(const QString& path, Answer<> answer)
{
    Request([path](const BucketFolder& files) { return files.Remove(path); }, std::move(answer));
}

} // namespace Zintu
