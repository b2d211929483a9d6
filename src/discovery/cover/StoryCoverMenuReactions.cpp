#include "config/Config.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"
#include "discovery/cover/StoryCoverMenu.h"
#include "platform/services/Services.h"

namespace Zintu {

void StoryCoverMenu::LoadLike(const DocumentMap& story)
{
    FirestoreManager::GetUserStoryLikeStatus(ID, Tie([this, story](const MaybeDocument& record) {
                                                 // The count and the like are shown together, as the server
                                                 // holds them.
                                                 ShowCounts(story);
                                                 ShowLike(record);
                                             }));
}

void StoryCoverMenu::ShowLike(const MaybeDocument& record)
{
    // A press not yet written stays, and is counted on top of what the server holds.
    const bool hasPressed = isLiked != likeInitialStatus;
    likeInitialStatus = Fields::Int(record, Config::Story_Likes) == 1;
    if (!hasPressed)
        isLiked = likeInitialStatus;
    else if (isLiked != likeInitialStatus)
        CountLike();
    showsLikeButton = true;
}

void StoryCoverMenu::Like()
{
    isLiked = !isLiked;
    CountLike();
}

void StoryCoverMenu::CountLike()
{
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

void StoryCoverMenu::ReadFollowingAgain()
{
    // Without "wait": the button keeps working, and a press since makes the answer moot.
    FirestoreManager::isFollowingStory(ID, Tie([this, presses = m_followPresses](bool following) {
                                           if (isDone && presses == m_followPresses)
                                               ShowFollowing(following);
                                       }));
}

void StoryCoverMenu::OnFollowPress()
{
    if (!isDone)
        return;
    ++m_followPresses;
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
