/*
 * Sorts a chapter's files by kind as they arrive and answers lookups by name, with a substitute
 * for what is missing.
 */
#include "legacy/hub/ChapterMedia.h"

namespace Zintu::Legacy {

bool IsBigEnough(const QImage& picture)
{
    // Exactly 10 pixels still fails; 11 by 11 passes.
    constexpr int tooSmall = 10;
    return picture.width() > tooSmall && picture.height() > tooSmall;
}

void ChapterMedia::AddAsset(const QString& name, const LoadedFile& file)
{
    // The first match wins, and a name with none of these endings is dropped.
    if (name.contains(".png"))
        images.insert(name, file.picture);
    else if (name.contains(".gif"))
        gif.insert(name, file.bytes);
    else if (name.contains(".mp4"))
        videos.insert(name, file.path);
}

void ChapterMedia::GetAvatarsColors(const QString& text)
{
    for (const QString& line : text.split('\n'))
        cast.AddLine(line);
}

QImage ChapterMedia::GetAssetTexture(const QString& file) const
{
    const QImage picture = images.value(file);
    return IsBigEnough(picture) ? picture : QImage();
}

QImage ChapterMedia::GetAvatarTexture(const QString& file, const QString& name) const
{
    // The plain face replaces an absent expression, not one that is present but too small.
    return GetAssetTexture(images.contains(file) ? file : name + ".png");
}

QColor ChapterMedia::GetCharacterColor(const QString& name) const
{
    const QColor color = cast.ColorOf(name);
    return color.isValid() ? color : QColor::fromRgbF(0.5, 0.5, 0.5);
}

} // namespace Zintu::Legacy
