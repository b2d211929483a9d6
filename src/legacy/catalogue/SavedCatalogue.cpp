/*
 * Converts the catalogue to JSON and back through one description of each record. The `Visit`
 * overloads name the fields, and `Write` and `Read` recurse through them, treating texts, lists
 * and records each in their own way. A field added to a record is stored only once its `Visit`
 * names it.
 */
#include "legacy/catalogue/SavedCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Zintu::Legacy {

namespace {

// Each record hands its fields, in their stored order, to whoever writes or reads them.

void Visit(Media& media, auto field)
{
    // The quoted names are the stored format: after a rename, texts saved earlier no longer fill
    // that field. The overloads must stand above `Write` and `Read`, which find them by ordinary
    // lookup.
    field("name", media.name);
    field("time", media.time);
    field("token", media.token);
    field("URL", media.URL);
}

void Visit(Chapter& chapter, auto field)
{
    field("name", chapter.name);
    field("icon", chapter.icon);
    field("doc", chapter.doc);
    field("AssetsFolder", chapter.AssetsFolder);
    field("AudioFolder", chapter.AudioFolder);
    field("AssetsList", chapter.AssetsList);
    field("AudioList", chapter.AudioList);
}

void Visit(Book& book, auto field)
{
    field("name", book.name);
    field("DescriptionFile", book.DescriptionFile);
    field("HomescreenImage", book.HomescreenImage);
    field("ThumbnailImage", book.ThumbnailImage);
    field("AvatarFolder", book.AvatarFolder);
    field("Style", book.Style);
    field("avatars", book.avatars);
    field("chapters", book.chapters);
    field("MetaFile", book.MetaFile);
}

void Visit(Data& data, auto field)
{
    field("books", data.books);
    field("MetaFile", data.MetaFile);
}

/// Joins the members itself, since `QJsonObject` would sort them by name.
template <typename T>
QByteArray Write(T value)
{
    QByteArrayList members;
    // Texts are tested first because a `QString` is itself a range and would be written as a list
    // of characters.
    if constexpr (std::is_same_v<T, QString>) {
        // Wrapping the text in an array lets Qt do the quoting and escaping; cutting the first and
        // last byte then removes the brackets.
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& element : value)
            members.append(Write(element));
        return '[' + members.join(',') + ']';
    } else {
        Visit(value, [&](const QString& name, const auto& field) { members.append(Write(name) + ':' + Write(field)); });
        return '{' + members.join(',') + '}';
    }
}

template <typename T>
void Read(const QJsonValue& json, T& value)
{
    if constexpr (std::is_same_v<T, QString>) {
        // A field that is absent or no text keeps its default, so `AssetsFolder` stays "Assets".
        value = json.toString(value);
    } else if constexpr (std::ranges::range<T>) {
        // Elements are appended, so the list has to be empty beforehand, as in the fresh `Data` of
        // `FromJson`.
        for (const QJsonValue element : json.toArray())
            Read(element, value.emplace_back());
    } else {
        Visit(value, [&](const QString& name, auto& field) { Read(json[name], field); });
    }
}

} // namespace

QString ToJson(const Data& data)
{
    return QString::fromUtf8(Write(data));
}

std::optional<Data> FromJson(const QString& text)
{
    // Malformed text gives an empty object, which fails the test for "books". An empty list of
    // books passes it.
    const QJsonObject json = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!json["books"].isArray())
        return std::nullopt;
    Data data;
    Read(json, data);
    return data;
}

} // namespace Zintu::Legacy
