/*
 * Declares the `Bucket` that keeps its objects in a local folder and behaves as if they were
 * remote, failing while the device is offline.
 */
#pragma once

#include "platform/embedded/BucketFolder.h"
#include "platform/services/Bucket.h"

namespace Zintu {

class Device;

/// The stored files of the embedded backend.
class EmbeddedBucket final : public Bucket {
public:
    EmbeddedBucket(BucketFolder files, const Device& device) : m_files(std::move(files)), m_device(device) {}

    void GetMetadata(const QString& path, Answer<ObjectMetadata> answer) override;
    void Download(const QString& path, const QString& localFile, Answer<> answer) override;
    void Upload(const QString& localFile, const QString& path, Answer<> answer) override;
    void Delete(const QString& path, Answer<> answer) override;

private:
    // `T` follows from the answer and `Work` from the function, which must accept a `const
    // BucketFolder&`.
    template <typename T, typename Work>
    void Request(Work work, Answer<T> answer);

    BucketFolder m_files;
    const Device& m_device;
};

} // namespace Zintu
