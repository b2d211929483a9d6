/*
 * Sets the user's type, decides from it who may see a story, and splits full names at the first
 * space.
 */
#include "config/AppState.h"
#include "config/Config.h"

namespace Zintu {

void Config::SetUserType(const QString& text)
{
    if (text == UserType_Admin)
        userType = UserType::ADMIN;
    else if (text == UserType_Creator)
        userType = UserType::CREATOR;
    else
        userType = UserType::USER;
    // Text that is no known type counts as a plain user, and the string is replaced to match, so
    // both fields agree.
    userTypeString = userType == UserType::USER ? UserType_User : text;
}

bool Config::isAccessable(const QString& status, UserType type, const QString& storyID)
{
    switch (type) {
    case UserType::ADMIN:
        return true;
    case UserType::CREATOR:
        return status == StoryPublish || AppState::mystories.contains(storyID);
    case UserType::USER:
        return status == StoryPublish;
    }
    return false;
}

QString Config::GetFirstName(const QString& fullName)
{
    return fullName.section(' ', 0, 0);
}

QString Config::GetLastName(const QString& fullName)
{
    // "Ann Mary Lee" gives "Mary Lee"; a single word gives "".
    return fullName.section(' ', 1);
}

} // namespace Zintu
