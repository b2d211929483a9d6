#pragma once

#include "platform/services/DocumentStore.h"

/// What the screens show of a user's document.
namespace Zintu::UserDocument {

/// The first name, and the last when there is one.
QString FullName(const MaybeDocument& user);
/// `name`, marked when it is the current user's own.
QString MarkedIfMe(const QString& name, const QString& userID);

/// The users or stories that `field` lists; none when it is absent.
QStringList Ids(const MaybeDocument& user, const QString& field);

/// The storage path of a file in a user's folder; "" when `fileName` names none there.
QString FilePath(const QString& userID, const QString& fileName);
/// The storage path of the picture that `field` names, or "".
QString PicturePath(const MaybeDocument& user, const QString& field);

} // namespace Zintu::UserDocument
