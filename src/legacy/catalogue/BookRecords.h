#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace Zintu::Legacy {

/// One object of the bucket. A file that the catalogue lacks has empty texts.
struct Media {
    static inline const QString TOKEN = QStringLiteral("?alt=media&token=");

    /// The address that it is downloaded from.
    QUrl GetLink() const;
    bool operator==(const Media&) const = default;

    QString name;
    QString time;  ///< Its generation.
    QString token; ///< Its entity tag.
    QString URL;   ///< Its whole key.
};

/// The files of one chapter.
struct Chapter {
    bool operator==(const Chapter&) const = default;

    QString name;
    Media icon;
    Media doc;
    QString AssetsFolder = "Assets";
    QString AudioFolder = "Audio";
    QList<Media> AssetsList;
    QList<Media> AudioList;
};

/// The files and chapters of one book.
struct Book {
    /// Appends the chapter when it is new.
    Chapter& GetChapter(const QString& chapterName);
    bool operator==(const Book&) const = default;

    QString name;
    Media DescriptionFile;
    Media HomescreenImage;
    Media ThumbnailImage;
    QString AvatarFolder = "Avatars";
    Media Style;
    QList<Media> avatars;
    QList<Chapter> chapters;
    Media MetaFile;
};

/// The catalogue of books, as the keys of the bucket describe it.
struct Data {
    /// Appends the book when it is new.
    Book& GetBook(const QString& name);
    /// -1 when there is none.
    int GetBookIndex(const QString& name) const;
    void SwapBook(int a, int b);
    /// Puts an object where its key says, if the key is below `topFolder`.
    void AddFile(const QString& topFolder, const QString& key, const QString& generation, QString tag);
    /// Takes the order file, which names a book on each line.
    void ApplyOrder(QString text);
    bool operator==(const Data&) const = default;

    QList<Book> books;
    Media MetaFile; ///< The order file.
};

/// Whether a key names a kind of file that books are made of, and stays inside the folder of local copies.
bool isValidFile(const QString& key);
/// "01 Night Falls" gives "Night Falls".
QString RemoveDigitsFromStart(const QString& text);

} // namespace Zintu::Legacy
