/*
 * Serves a folder on disk as a bucket: an object's path is its file's path below the root, and the
 * file's time and size are its metadata. Has tests the form of a path before the disk is asked, so
 * Metadata, Read and Remove answer NotFound alike for a malformed path, a folder and a missing
 * file. Write tests the form itself, since its file need not exist yet.
 */
#include "platform/embedded/BucketFolder.h"

#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QDirIterator>

namespace Zintu {

namespace {

Error NoSuchObject(const QString& path)
{
    return {Error::Code::NotFound, QString("The bucket has no file \"%1\".").arg(path)};
}

/// Clients tell versions apart by their time to the second, so no two may share one.
void KeepNewerThan(const QString& path, const QDateTime& previous)
{
    // With a previous version from 12:00:00.4 and a new one from 12:00:00.9, the new file is set
    // to 12:00:01.4. A file already a second newer keeps its own time.
    const QDateTime earliest = previous.addSecs(1);
    QFile file(path);
    if (QFileInfo(path).lastModified() < earliest && file.open(QIODevice::ReadOnly))
        file.setFileTime(earliest, QFile::FileModificationTime);
}

} // namespace

QStringList BucketFolder::Paths() const
{
    const QDir root(m_root);
    QStringList paths;
    QDirIterator files(root.absolutePath(), QDir::Files | QDir::Hidden,
                       QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (files.hasNext())
        paths.append(root.relativeFilePath(files.next()));
    // The iterator promises no order.
    paths.sort();
    return paths;
}

Result<ObjectMetadata> BucketFolder::Metadata(const QString& path) const
{
    if (!Has(path))
        return NoSuchObject(path);
    const QFileInfo file(FileOf(path));
    return ObjectMetadata{file.lastModified().toUTC(), file.size()};
}

Result<QByteArray> BucketFolder::Read(const QString& path) const
{
    return Has(path) ? ReadWholeFile(FileOf(path)) : NoSuchObject(path);
}

Result<> BucketFolder::Write(const QString& path, const QByteArray& content) const
{
    if (!IsFilePath(path))
        return NoSuchObject(path);
    // Must be read before the file is overwritten, which changes its time. It fails for a new
    // file, which then needs no adjusting.
    const Result<ObjectMetadata> previous = Metadata(path);
    Result<> written = WriteWholeFile(FileOf(path), content);
    if (written.Ok() && previous.Ok())
        KeepNewerThan(FileOf(path), previous.Value().updated);
    return written;
}

Result<> BucketFolder::Remove(const QString& path) const
{
    if (!Has(path))
        return NoSuchObject(path);
    if (QFile file(FileOf(path)); !file.remove())
        return Error{Error::Code::Internal, path + ": " + file.errorString()};
    return {};
}

bool BucketFolder::Has(const QString& path) const
{
    return IsFilePath(path) && QFileInfo(FileOf(path)).isFile();
}

} // namespace Zintu
