/*
 * Makes random ids, checks e-mail addresses, and reads and writes whole files. Both ways of
 * writing go through `Replace` and differ only in the permissions. Reading is layered: state comes
 * from JSON, and JSON from the whole file. A failure passes up as a `Result` until `LoadState`
 * turns it into an empty object.
 */
#include "platform/services/Support.h"

#include <QDebug>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

namespace Zintu {

namespace {

constexpr int lastingIdLength = 32;

enum class Access { Usual, OwnerOnly };

Result<> Replace(const QString& path, const QByteArray& content, Access access)
{
    QFileInfo(path).dir().mkpath(".");
    QSaveFile file(path);
    // The permissions are narrowed before the content is written, so it never lies in a file with
    // wider ones. Until `commit` the old file stays in place, and a failure at any step leaves it
    // there.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         (access == Access::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                         file.write(content) == content.size() && file.commit();
    if (!written)
        return Error{Error::Code::Internal, path + ": " + file.errorString()};
    return {};
}

} // namespace

Error OfflineError()
{
    return {Error::Code::Unavailable, "The network is unreachable. Check your internet connection and try again."};
}

QString RandomId(int length)
{
    static constexpr QStringView alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id(length, Qt::Uninitialized);
    for (QChar& character : id)
        character = alphabet[QRandomGenerator::system()->bounded(alphabet.size())];
    return id;
}

bool IsEmailAddress(const QString& text)
{
    static const QRegularExpression address(R"(\A[^@\s]+@[^@\s.]+(\.[^@\s.]+)+\z)");
    return address.match(text).hasMatch();
}

Result<> WriteWholeFile(const QString& file, const QByteArray& content)
{
    return Replace(file, content, Access::Usual);
}

Result<QByteArray> ReadWholeFile(const QString& path)
{
    if (const QFileInfo info(path); !info.isFile())
        return Error{Error::Code::NotFound,
                     path + (info.isDir() ? ": is a folder, not a file" : ": there is no such file")};
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // An empty file and a failed open both give empty content, so only the error state tells them
    // apart.
    if (file.error() != QFile::NoError)
        return Error{Error::Code::Internal, path + ": " + file.errorString()};
    return content;
}

Result<QJsonDocument> ReadJsonFile(const QString& file)
{
    const Result<QByteArray> content = ReadWholeFile(file);
    if (!content.Ok())
        return content.Failure();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(content.Value(), &error);
    if (error.error == QJsonParseError::NoError)
        return json;
    const QString line = QString::number(content.Value().left(error.offset).count('\n') + 1);
    return Error{Error::Code::InvalidArgument, file + ": broken JSON at line " + line + ": " + error.errorString()};
}

void SaveState(const QString& file, const QJsonObject& state)
{
    if (const Result<> saved = Replace(file, QJsonDocument(state).toJson(), Access::OwnerOnly); !saved.Ok())
        qWarning().noquote() << saved.Failure().message;
}

QJsonObject LoadState(const QString& file)
{
    const Result<QJsonDocument> json = ReadJsonFile(file);
    return json.Ok() ? json.Value().object() : QJsonObject();
}

QString LastingId(const QString& file)
{
    QString id = LoadState(file).value("id").toString();
    // A damaged file leads here too, and saving replaces all it held. If saving fails, this id is
    // still returned, and the next call makes another.
    if (id.isEmpty()) {
        id = RandomId(lastingIdLength);
        SaveState(file, {{"id", id}});
    }
    return id;
}

} // namespace Zintu
