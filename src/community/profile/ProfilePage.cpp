#include "community/profile/ProfilePage.h"

#include "community/users/UserDocument.h"
#include "config/Fields.h"
#include "data/FirestoreManager.h"

namespace Zintu {

void ProfilePage::Reset(const QString& id)
{
    DropAnswers();
    userID = id;
    ShowUser(std::nullopt, false);
    activityFeedList->userID = id;
    storyListViewer->Clean();
    mySeriesList->Clean();
    emit cleared();
}

void ProfilePage::ShowUser(const MaybeDocument& user, bool asCreator, int creatorTab)
{
    nameText = UserDocument::FullName(user);
    bioText = Fields::TextOrEmpty(user, Config::User_Bio);
    photo->ShowStored(user);
    backgroundImage->ShowStored(user);
    followersList->SetData(UserDocument::Ids(user, Config::Followers));
    followingList->SetData(UserDocument::Ids(user, Config::Following));

    isCreator = asCreator;
    if (!asCreator)
        tabs->OnSelected(LibraryTab);
    else
        tabs->OnSelected(creatorTab == NoTab ? SeriesTab : creatorTab);
}

void ProfilePage::FetchReadingList()
{
    FirestoreManager::GetUserStories(userID, Fill(storyListViewer));
}

void ProfilePage::FetchCreatorLists()
{
    if (!isCreator)
        return;
    FirestoreManager::GetCreatorStories(userID, Fill(mySeriesList));
    activityFeedList->FetchActivityFeeds();
}

Reply<DocumentList> ProfilePage::Fill(StoryListViewer* list) const
{
    return Tie([list](const DocumentList& stories) {
        QStringList ids;
        std::ranges::transform(stories, std::back_inserter(ids), Fields::Id);
        list->SetData(ids);
    });
}

} // namespace Zintu
