#pragma once

#include "platform/services/Bucket.h"

#include <QStringList>

namespace Zintu {

/// The bucket's files in a folder. Each call waits for the disk, and any thread may make it.
class BucketFolder {
public:
    explicit BucketFolder(QString root) : m_root(std::move(root)) {}

    /// The paths of all the files, sorted.
    QStringList Paths() const;

    Result<ObjectMetadata> Metadata(const QString& path) const;
    Result<QByteArray> Read(const QString& path) const;
    Result<> Write(const QString& path, const QByteArray& content) const;
    Result<> Remove(const QString& path) const;

private:
    bool Has(const QString& path) const;
    QString FileOf(const QString& path) const { return m_root + '/' + path; }

    QString m_root;
};

} // namespace Zintu
