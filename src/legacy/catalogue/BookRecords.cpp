/*
 * Turns the flat keys of the bucket into a tree of books, chapters and media. `isValidFile` picks
 * the keys, `AddFile` then splits each into folder levels and passes it to the helper for that
 * level, and `ApplyOrder` sorts the books at the end. Books and chapters come into being when a
 * key first names them, so until then they stand in listing order.
 */
#include "legacy/catalogue/BookRecords.h"

#include "platform/services/Paths.h"
#include "platform/services/Services.h"

#include <QFileInfo>

namespace Zintu::Legacy {

namespace {

QString Extension(const QString& name)
{
    return QFileInfo(name).suffix();
}

// The reference points into the list and holds only until the list next grows, so use it before
// adding another record.
template <typename Record>
Record& FindOrAppend(QList<Record>& records, const QString& name)
{
    const auto found = std::ranges::find(records, name, &Record::name);
    return found != records.end() ? *found : records.emplace_back(Record{.name = name});
}

// Texts are matched by exact case, pictures in any case. A second file for the same role replaces
// the first, and a text with neither word in its name is passed over.
void AddBookFile(Book& book, const Media& file)
{
    if (file.name.endsWith(".txt")) {
        if (file.name.contains("Description"))
            book.DescriptionFile = file;
        else if (file.name.contains("Meta"))
            book.MetaFile = file;
    } else if (file.name.contains("homescreen", Qt::CaseInsensitive)) {
        book.HomescreenImage = file;
    } else if (file.name.contains("thumbnail", Qt::CaseInsensitive)) {
        book.ThumbnailImage = file;
    }
}

void AddAvatarFile(Book& book, const Media& file)
{
    if (file.name.endsWith(".txt"))
        book.Style = file;
    else if (file.name.endsWith(".png"))
        book.avatars.append(file);
}

/// `inside` is the file that `entry` holds, where that is a folder.
void AddChapterFile(Chapter& chapter, const Media& entry, const Media& inside)
{
    if (entry.name.endsWith(".txt"))
        chapter.doc = entry;
    else if (entry.name.endsWith(".png"))
        chapter.icon = entry;
    else if (entry.name == chapter.AssetsFolder)
        chapter.AssetsList.append(inside);
    else if (entry.name == chapter.AudioFolder)
        chapter.AudioList.append(inside);
}

} // namespace

QUrl Media::GetLink() const
{
    // Slashes stay as they are in the key, while the token is encoded whole. Nothing is put
    // between `bucketUrl` and the key.
    return QUrl(Services::Current().settings.bucketUrl + QUrl::toPercentEncoding(URL, "/") + TOKEN +
                QUrl::toPercentEncoding(token));
}

Chapter& Book::GetChapter(const QString& chapterName)
{
    return FindOrAppend(chapters, chapterName);
}

Book& Data::GetBook(const QString& name)
{
    return FindOrAppend(books, name);
}

int Data::GetBookIndex(const QString& name) const
{
    const auto found = std::ranges::find(books, name, &Book::name);
    return found == books.end() ? -1 : int(found - books.begin());
}

void Data::SwapBook(int a, int b)
{
    // The bounds test takes in the -1 of `GetBookIndex` and order lines beyond the last book; both
    // leave the list alone.
    if (std::min(a, b) >= 0 && std::max(a, b) < books.size())
        books.swapItemsAt(a, b);
}

void Data::AddFile(const QString& topFolder, const QString& key, const QString& generation, QString tag)
{
    // In "Live/x/02 Night/01 Dawn/Assets/a.png" the book is "02 Night", the chapter "01 Dawn", and
    // "a.png" joins its `AssetsList`. The shelf is not looked at, so equal book names on two
    // shelves become one book.
    enum Level { Top, Shelf, BookFolder, InBook, InChapter, InMediaFolder };
    const QStringList parts = key.split('/');
    if (parts.size() <= BookFolder || parts[Top] != topFolder)
        return;
    tag.remove('"');
    // `value` gives an empty name for a level that the key does not reach, where indexing would be
    // out of range.
    const auto fileAt = [&](Level level) { return Media{parts.value(level), generation, tag, key}; };
    if (parts[BookFolder] == "Meta.txt") {
        MetaFile = fileAt(BookFolder);
        return;
    }

    Book& book = GetBook(RemoveDigitsFromStart(parts[BookFolder]));
    if (parts.size() <= InBook)
        return;
    if (!Extension(parts[InBook]).isEmpty())
        AddBookFile(book, fileAt(InBook));
    else if (parts[InBook] == book.AvatarFolder)
        AddAvatarFile(book, fileAt(InChapter));
    else
        AddChapterFile(book.GetChapter(RemoveDigitsFromStart(parts[InBook])), fileAt(InChapter), fileAt(InMediaFolder));
}

void Data::ApplyOrder(QString text)
{
    const QStringList names = text.replace("\r\n", "\n").split('\n');
    if (names.size() < 2)
        return;
    for (int line = 0; line < names.size(); ++line)
        SwapBook(line, GetBookIndex(names[line]));
}

bool isValidFile(const QString& key)
{
    static const QStringList extensions{"png", "gif", "mp4", "txt", "mp3"};
    return IsFilePath(key) && extensions.contains(Extension(key));
}

QString RemoveDigitsFromStart(const QString& text)
{
    // "Night Falls" has no leading number and "1984" has nothing after it, so both come back
    // whole.
    bool isNumbered = false;
    text.section(' ', 0, 0).toInt(&isNumbered);
    const QString name = text.section(' ', 1);
    return isNumbered && !name.isEmpty() ? name : text;
}

} // namespace Zintu::Legacy
