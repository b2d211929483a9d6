#pragma once

#include "data/Callbacks.h"

#include <QString>

/// The local copies of the bucket's files, each with a stamp in the preferences that says which version it is.
namespace Zintu::Mirror {

/// Drops the characters that a file's path cannot hold.
QString Clean(QString path);
/// Whether a path names a file inside the bucket, and so inside the mirror. Paths come from documents.
bool IsInside(const QString& path);
QString LocalPath(const QString& path);

/// Downloads the file unless the copy is current, and answers later whether there is a copy to read.
void Fetch(const QString& path, Outcome done);
/// Removes the copy and its stamp.
void Forget(const QString& path);

} // namespace Zintu::Mirror
