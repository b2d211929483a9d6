#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "platform/services/Services.h"

namespace Zintu {

void StoryCoverMenu::LoadLike()
{
    FirestoreManager::GetUserStoryLikeStatus(ID, Tie([this](const MaybeDocument& record) {
                                                 isLiked = likeInitialStatus =
                                                     Fields::Int(record, Config::Story_Likes) == 1;
                                                 showsLikeButton = true;
                                             }));
}

void StoryCoverMenu::Like()
{
    isLiked = !isLiked;
    likeCount = isLiked ? likeCount + 1 : std::max(0, likeCount - 1);
    likeCountText = Config::GetNumberWithComma(QString::number(likeCount));
}

void StoryCoverMenu::SaveLike()
{
    if (std::exchange(likeInitialStatus, isLiked) != isLiked)
        FirestoreManager::UpdateStoryLikes(Config::UserID, ID, isLiked ? 1 : -1);
}

void StoryCoverMenu::LoadFollowing()
{
    isFollowing = false;
    WaitForFollowing();
    // When we cannot tell, "Follow" is the safe offer: following twice does no harm.
    FirestoreManager::isFollowingStory(ID, Tie([this](bool following) { ShowFollowing(following); }),
                                       Tie([this] { ShowFollowing(false); }));
}

void StoryCoverMenu::OnFollowPress()
{
    if (!isDone)
        return;
    WaitForFollowing();

    const bool follows = !isFollowing;
    const auto show = Tie([this](bool following) { ShowFollowing(following); });
    // The outcome matters also when the page has moved on to another story.
    const auto onAnswer = [page = QPointer(this), follows, show](bool succeeded) {
        show(succeeded ? follows : !follows);
        if (!succeeded)
            Alert("Error",
                  QString("Could not %1 the story. Check internet connection").arg(follows ? "follow" : "unfollow"));
        else if (page)
            emit page->followChanged();
    };
    if (follows)
        FirestoreManager::FollowStory(ID, onAnswer);
    else
        FirestoreManager::UnfollowStory(ID, onAnswer);
}

void StoryCoverMenu::WaitForFollowing()
{
    isDone = false;
    followButtonText = "wait";
}

void StoryCoverMenu::ShowFollowing(bool following)
{
    isDone = true;
    isFollowing = following;
    followButtonText = following ? "Unfollow" : "Follow";
}

} // namespace Zintu
