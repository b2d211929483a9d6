/*
 * Fills one review row in two steps: the text and ids come at once from the review's document, the
 * author's name and picture from a later read of the user. LoadUser starts that read, and late
 * answers repeat it for an author already shown.
 */
#include "community/reviews/ReviewItem.h"

#include "community/threads/Threads.h"
#include "community/users/UserDocument.h"
#include "config/AppState.h"
#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "data/LateAnswers.h"

namespace Zintu {

void ReviewItem::OnCreate()
{
    // Only an author who is shown is read again.
    LateAnswers::Follow(*this, [this] {
        if (loaded)
            ReadUser();
    });
}

void ReviewItem::SetData(const DocumentMap& data)
{
    // An author still being read for the former review must not appear beside this one.
    DropAnswers();
    loaded = false;
    commentText = Fields::TextOrEmpty(data, Config::ReviewText);
    userID = Fields::TextOrEmpty(data, Config::UserID_Ref);
    commentID = Fields::Id(data);
}

void ReviewItem::LoadUser()
{
    if (!userID.isEmpty() && !loaded)
        ReadUser();
}

void ReviewItem::ReadUser()
{
    const auto show = [this](const MaybeDocument& user) {
        // Set by the answer and not by the request, even when the answer holds no user.
        loaded = true;
        const QString name =
            Fields::TextOrEmpty(user, Config::User_FirstName) + ' ' + Fields::TextOrEmpty(user, Config::User_LastName);
        nameText = UserDocument::MarkedIfMe(name, userID);
        photoImage = UserDocument::PicturePath(user, Config::ProfileImage);
    };
    FirestoreManager::GetUserData(userID, Tie(show));
}

void ReviewItem::OnSelectUser()
{
    // The user's own row leads nowhere.
    if (userID != Config::UserID)
        emit userSelected(userID);
}

void ReviewItem::OnReportPress()
{
    submenu = false;
    FirestoreManager::ReportComment(Config::UserID, userID, AppState::currentStoryID, commentID, commentText,
                                    Threads::AnnounceReport());
}

} // namespace Zintu
