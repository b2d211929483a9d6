#pragma once

#include "config/script/Cast.h"
#include "legacy/catalogue/LocalCopies.h"

namespace Zintu::Legacy {

/// A picture counts only when both of its sides are more than a few pixels.
bool IsBigEnough(const QImage& picture);

/// What the open chapter is made of, each file under its name.
struct ChapterMedia {
    void AddAsset(const QString& name, const LoadedFile& file);
    /// Takes the book's style file.
    void GetAvatarsColors(const QString& text);

    // Both give a null picture in place of one that is missing or too small.
    QImage GetAssetTexture(const QString& file) const;
    /// Falls back from an expression to the character's plain face.
    QImage GetAvatarTexture(const QString& file, const QString& name) const;
    /// Grey for a character without a usable colour.
    QColor GetCharacterColor(const QString& name) const;

    std::optional<QString> chapterText;
    QHash<QString, QImage> images;
    QHash<QString, QByteArray> gif;
    QHash<QString, QString> videos;     ///< The paths of their local copies.
    QHash<QString, QString> audioClips; ///< Likewise.
    Cast cast;
};

} // namespace Zintu::Legacy
