/*
 * Fills one row from a user's document: it starts with zero counts, and the answer then brings the
 * name, picture and real counts.
 */
#include "community/follows/UserItem.h"

#include "community/users/UserDocument.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"

namespace Zintu {

void UserItem::SetData(const QString& userID)
{
    // An answer for the former user must not fill a row that now stands for another.
    DropAnswers();
    UserID = userID;
    SetDetailText(0, 0);
    ReadAgain();
}

void UserItem::ReadAgain()
{
    FirestoreManager::GetUserData(UserID, Tie([this](const MaybeDocument& user) { ShowUser(user); }));
}

void UserItem::SetDetailText(qsizetype followers, qsizetype totalseries)
{
    // No followers gives "No Follower", one gives "1 Follower" and two give "2 Followers".
    detailText = QString("%1 %2  |  %3 Series")
                     .arg(followers == 0 ? "No" : QString::number(followers), followers > 1 ? "Followers" : "Follower")
                     .arg(totalseries);
}

void UserItem::OnSelectUser()
{
    // The current user's own row can be pressed, but selects nobody.
    if (UserID != Config::UserID)
        emit userSelected(UserID);
}

void UserItem::ShowUser(const MaybeDocument& user)
{
    if (!user)
        return;
    nameText = UserDocument::MarkedIfMe(UserDocument::FullName(user), UserID);
    photo = UserDocument::PicturePath(user, Config::ProfileImage);
    SetDetailText(UserDocument::Ids(user, Config::Followers).size(),
                  UserDocument::Ids(user, Config::CreatorStories).size());
}

} // namespace Zintu
