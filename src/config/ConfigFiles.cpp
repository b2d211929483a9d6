/*
 * Sorts files by their extension and builds the names and paths that go with them. `GetFileType`
 * cuts the extension off, dot included, and tries the `Is...File` checks in turn. These compare
 * case exactly, so only the spellings listed in them count.
 */
#include "config/Config.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace Zintu {

namespace {

// A path without a slash is its own name; one that ends in a slash gives "".
QString FileName(const QString& path)
{
    return path.section('/', -1);
}

} // namespace

Config::FileType Config::GetFileType(const QString& path)
{
    const QString name = FileName(path);
    // Looks for the dot in the name alone, so a folder such as "v1.2/notes" yields no extension
    // and the type NONE. With several dots the last one decides: "a.b.gif" is a GIF.
    const qsizetype dot = name.lastIndexOf('.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);

    if (IsImageFile(extension))
        return FileType::IMAGE;
    if (IsGifFile(extension))
        return FileType::GIF;
    if (IsVideoFile(extension))
        return FileType::VIDEO;
    if (IsAudioFile(extension))
        return FileType::AUDIO;
    return IsTextFile(extension) ? FileType::TXT : FileType::NONE;
}

bool Config::IsImageFile(const QString& extension)
{
    static const QStringList extensions{".png", ".PNG", ".jpg", ".jpeg", ".JPG"};
    return extensions.contains(extension);
}

bool Config::IsGifFile(const QString& extension)
{
    return extension == u".gif" || extension == u".GIF";
}

bool Config::IsVideoFile(const QString& extension)
{
    return extension == u".mp4";
}

bool Config::IsAudioFile(const QString& extension)
{
    return extension == u".mp3";
}

bool Config::IsTextFile(const QString& extension)
{
    return extension == u".txt";
}

bool Config::isLoop(const QString& url)
{
    // Folders do not count: "x/Rain_Loop.mp4" loops, "loop/rain.mp4" does not.
    return FileName(url).contains("loop", Qt::CaseInsensitive);
}

QString Config::GetIconName(IconType iconType)
{
    switch (iconType) {
    case IconType::RECT:
        return RectIcon;
    case IconType::RECT2X:
        return Rect2xIcon;
    case IconType::COVER:
        return Cover;
    // Takes ICON, and also a number from outside the enum that was cast to it.
    default:
        return Icon;
    }
}

QString Config::GetBucketPath()
{
    return "gs://" + Services::Current().settings.firebase.storageBucket + '/';
}

QString Config::GetCurrentQualityPath(const QString& path)
{
    return "HD/" + path;
}

QString Config::GetFilePath(const QString& path)
{
    return Services::Current().device->IsMobile() ? "file://" + path : path;
}

} // namespace Zintu
