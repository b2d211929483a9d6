/*
 * Turns a folder of JSON files into a Catalogue, stopping at the first fault. ReadCatalogue sends
 * each file through ReadInto, which parses it and lets ReadDocuments or ReadAccounts add to the
 * shared catalogue. These throw a Refusal from whatever depth they have reached, and ReadInto
 * makes it an error that starts with the file's path. What was read before a fault is dropped, so
 * the caller gets a whole catalogue or none. Files of the bucket are not read here; just their
 * folder is noted.
 */
#include "platform/embedded/Catalogue.h"

#include "platform/embedded/DocumentWrites.h"
#include "platform/services/Paths.h"
#include "platform/services/Support.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace Zintu {

namespace {

/// Ends the reading from wherever in a file the fault is found.
struct Refusal {
    // Leaves out the file, which ReadInto puts in front.
    QString reason;
};

// Declared ahead because ReadFields and ReadValue call each other for nested values.
QVariant ReadValue(const QJsonValue& value);

DocumentMap ReadFields(const QJsonObject& object)
{
    DocumentMap fields;
    for (auto field = object.begin(); field != object.end(); ++field)
        fields.insert(field.key(), ReadValue(field.value()));
    return fields;
}

QDateTime ReadTime(const QJsonObject& object)
{
    // Without a zone it would be another moment on every machine.
    const QDateTime time = QDateTime::fromString(object["$time"].toString(), Qt::ISODateWithMs);
    // A second key beside "$time" is refused too. Text with neither "Z" nor an offset parses as
    // local time, so "2026-01-31T12:00:00" is refused, while the same with "+02:00" passes and
    // becomes 10:00 UTC.
    if (object.size() != 1 || !time.isValid() || time.timeSpec() == Qt::LocalTime) {
        throw Refusal{QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) +
                      R"( is not a time stamp like {"$time":"2026-01-31T12:00:00Z"})"};
    }
    return time.toUTC();
}

QVariant ReadValue(const QJsonValue& value)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // The key "$time" marks a time stamp at any depth, so a map in a catalogue cannot have a
        // field of that name.
        return object.contains("$time") ? QVariant(ReadTime(object)) : ReadFields(object);
    }
    if (!value.isArray())
        return value.toVariant();
    QVariantList elements;
    for (const QJsonValue element : value.toArray())
        elements.append(ReadValue(element));
    return elements;
}

void ReadDocuments(const QJsonDocument& json, Catalogue& catalogue)
{
    if (!json.isObject())
        throw Refusal{"it must hold an object that maps document paths to their fields"};
    const QJsonObject documents = json.object();
    for (const QString& path : documents.keys()) {
        const QString quoted = '"' + path + '"';
        if (!IsDocumentPath(path))
            throw Refusal{quoted + " is not a document path, which has an even number of segments, none of them empty"};
        // Just another file can have put the path there, as a JSON object holds each name once.
        if (catalogue.documents.contains(path))
            throw Refusal{quoted + " is in an earlier file too"};
        if (!documents[path].isObject())
            throw Refusal{"the fields of " + quoted + " are not an object"};

        const DocumentMap fields = ReadFields(documents[path].toObject());
        // The app reads a document's id under this name, and could read no document that had a field of it.
        if (fields.contains("id"))
            throw Refusal{quoted + " has a field named \"id\", a name kept for the document's id"};
        // Applies the rules for a Set, which refuse for example an array directly in an array,
        // such as [[1]].
        if (const Result<> checked = CheckWrite({DocumentWrite::Kind::Set, path, fields}); !checked.Ok())
            throw Refusal{quoted + ": " + checked.Failure().message};
        catalogue.documents.insert(path, fields);
    }
}

void ReadAccounts(const QJsonDocument& json, Catalogue& catalogue)
{
    if (!json.isArray())
        throw Refusal{"it must hold a list of accounts"};
    QSet<QString> uids;
    QSet<QString> addresses;
    for (const QJsonValue entry : json.array()) {
        // An entry that is no object, or a field that is no string, reads as empty text. Check
        // then refuses it, at the latest for its short password.
        const PasswordAccount account{entry["uid"].toString(), entry["email"].toString(), entry["password"].toString()};
        // Earlier entries have all been appended by now, so the size plus one is this entry's
        // place in the list, counted from 1.
        const QString which = QString("account %1: ").arg(catalogue.accounts.size() + 1);
        if (const Result<> checked = AccountTable::Check(account); !checked.Ok())
            throw Refusal{which + checked.Failure().message};
        // Uids are compared exactly, addresses in lower case as the table keeps them, so two that
        // differ just in case clash here and not later at the insert.
        if (uids.contains(account.uid) || addresses.contains(account.email.toLower()))
            throw Refusal{which + "an earlier account has the same uid or email"};
        uids.insert(account.uid);
        addresses.insert(account.email.toLower());
        catalogue.accounts.append(account);
    }
}

Result<> ReadInto(Catalogue& catalogue, const QString& file, void (*read)(const QJsonDocument&, Catalogue&))
{
    const Result<QJsonDocument> json = ReadJsonFile(file);
    if (!json.Ok())
        return json.Failure();
    try {
        // The readers signal a fault by throwing, so reaching the next line means that the whole
        // file was accepted.
        read(json.Value(), catalogue);
        return {};
    } catch (const Refusal& refusal) {
        return Error{Error::Code::InvalidArgument, file + ": " + refusal.reason};
    }
}

} // namespace

Result<Catalogue> ReadCatalogue(const QString& folder)
{
    const QDir root(folder);
    // One of the three is enough, so a folder with nothing but accounts.json is a catalogue too.
    if (!root.exists("documents") && !root.exists("bucket") && !root.exists("accounts.json"))
        return Error{Error::Code::NotFound, folder + ": not a catalogue, as it has no documents/ and no bucket/"};

    Catalogue catalogue;
    const QDir documents(root.filePath("documents"));
    // Sorted by name, so that the same file counts as the earlier one on every machine when two
    // hold the same path.
    for (const QString& name : documents.entryList({"*.json"}, QDir::Files, QDir::Name)) {
        if (const Result<> read = ReadInto(catalogue, documents.filePath(name), ReadDocuments); !read.Ok())
            return read.Failure();
    }
    if (root.exists("accounts.json")) {
        if (const Result<> read = ReadInto(catalogue, root.filePath("accounts.json"), ReadAccounts); !read.Ok())
            return read.Failure();
    }
    if (root.exists("bucket"))
        catalogue.filesFolder = root.filePath("bucket");
    return catalogue;
}

} // namespace Zintu
