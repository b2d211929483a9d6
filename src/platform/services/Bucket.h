#pragma once

#include "platform/services/Result.h"

#include <QDateTime>

namespace Zintu {

/// What the bucket knows of one stored file.
struct ObjectMetadata {
    QDateTime updated;
    qint64 size = 0;
};

/// The stored files, by their paths from the bucket's root. A path that would leave the bucket is `NotFound`.
class Bucket {
public:
    virtual ~Bucket() = default;

    virtual void GetMetadata(const QString& path, Answer<ObjectMetadata> answer) = 0;
    /// Makes the folders that are missing, and replaces `localFile` only once the download is whole.
    virtual void Download(const QString& path, const QString& localFile, Answer<> answer) = 0;
    virtual void Upload(const QString& localFile, const QString& path, Answer<> answer) = 0;
    virtual void Delete(const QString& path, Answer<> answer) = 0;
};

} // namespace Zintu
