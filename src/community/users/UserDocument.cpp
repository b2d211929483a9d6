/*
 * Reads names, id lists and picture paths out of a user's document, where an absent document or
 * field gives an empty result instead of an error.
 */
#include "community/users/UserDocument.h"

#include "config/Config.h"
#include "config/Fields.h"
#include "data/Paths.h"
#include "platform/services/Paths.h"

namespace Zintu::UserDocument {

QString FullName(const MaybeDocument& user)
{
    const QString first = Fields::TextOrEmpty(user, Config::User_FirstName);
    const QString last = Fields::TextOrEmpty(user, Config::User_LastName);
    return last.isEmpty() ? first : first + ' ' + last;
}

QString MarkedIfMe(const QString& name, const QString& userID)
{
    return userID == Config::UserID ? name + " (Me)" : name;
}

QStringList Ids(const MaybeDocument& user, const QString& field)
{
    return Fields::StringList(user, field).value_or(QStringList());
}

QString FilePath(const QString& userID, const QString& fileName)
{
    // Both parts have to pass `IsValidId` before they are joined, so text from a document cannot
    // form a path unchecked.
    return IsValidId(userID) && IsValidId(fileName) ? Paths::OfUser(userID, fileName) : QString();
}

QString PicturePath(const MaybeDocument& user, const QString& field)
{
    return FilePath(Fields::Id(user), Fields::TextOrEmpty(user, field));
}

} // namespace Zintu::UserDocument
